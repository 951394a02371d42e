#pragma once
// The picture book: the headless pictures the tests write into the build folder, tiled into one contact sheet
// per area (build/test/picture_book/<area>.png) so that the whole game can be looked at in one place.
// A picture test calls add_to_picture_book() after writing its picture; the area's sheet is then tiled again
// from every picture of that area that exists, in the order of the table in picture_book.cpp.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/renderer.hpp"

namespace test_support {

struct PictureBookArea {
    std::string name;                // the sheet's file name without ".png"
    int cell_width;                  // each picture scaled down to this width; 0 keeps it at its size
    std::vector<std::string> files;  // the pictures in reading order, file names in the build folder
};

const std::vector<PictureBookArea>& picture_book_areas();

// Where the picture tests write their pictures: the build folder.
std::filesystem::path picture_folder();
std::filesystem::path picture_book_folder();

// Tiles the sheet of the area that lists `file` again. Fails the calling test when no area lists the file or
// the sheet cannot be written.
void add_to_picture_book(const std::string& file);

// Writes what `renderer` shows as `file` in the picture folder and adds it to the book; false when the picture
// could not be written.
bool save_picture(platform::Renderer& renderer, const std::string& file);

// Tiles `pictures` (those that can be read) into one PNG at `sheet`, `columns` across, each scaled down to
// `cell_width` (0: as it is); written under a temporary name first. False when none could be read or the
// sheet could not be written.
bool write_contact_sheet(const std::filesystem::path& sheet, const std::vector<std::filesystem::path>& pictures,
                         int cell_width, int columns);

}  // namespace test_support
