/*
 * Rebuilds a whole contact sheet from the files on disk each time one picture is added, so no
 * state about earlier pictures is kept in memory and test processes can share the work. Saving a
 * picture leads to a lookup in the area table, then to the book's lock, then to reading, shrinking
 * and tiling that area's pictures. The picture must be on disk before the lock is taken, or the
 * sheet is tiled without it. All pixel work assumes surfaces of four bytes per pixel in the order
 * red, green, blue, alpha.
 */
#include "tests/support/picture_book.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <system_error>

namespace test_support {

const std::vector<PictureBookArea>& picture_book_areas() {
    // Built on the first call and shared afterwards. The order of the names is the order of the
    // cells, and a new picture test needs its file listed here or add_to_picture_book() fails it.
    static const std::vector<PictureBookArea> areas{
        {"rooms_region_1",
         512,
         {"room_region_1_camp.png", "room_region_1_field.png", "room_region_1_cave.png", "props_open_country.png",
          "props_cave.png", "props_boss_room.png", "rain_room.png", "storage_chest.png", "prologue_ambush.png",
          "prologue_battle.png"}},
        {"rooms_region_2",
         512,
         {"room_region_2_camp.png", "room_region_2_forest.png", "room_region_2_deep_water.png", "props_forest.png",
          "water_room.png", "region_2_briefing.png"}},
        {"rooms_region_3", 512, {"room_region_3.png", "stage3_sandstorm.png"}},
        {"hud",
         512,
         {"hud_keyboard.png", "hud_touch.png", "dialogue_balloon.png", "dialogue_balloon_japanese.png",
          "camp_talk_first_camp.png", "camp_talk_second_camp.png", "tutorial_window.png", "tutorial_chart.png"}},
        {"menus",
         512,
         {"studio_logo.png", "updater_checking.png", "updater_download.png", "title.png", "options_title.png",
          "options_play.png", "credits.png", "game_over.png", "chapters_window.png", "chapters_region_map.png",
          "exploration_map.png"}},
        {"bag_and_windows",
         512,
         {"bag_items_tab.png", "bag_item_window.png", "bag_item_window_material.png", "bag_item_window_preview.png",
          "bag_upgrade_window.png", "bag_status_tab.png", "bag_status_tab_item_window.png", "bag_manual_tab.png",
          "storage_window.png", "reward_window.png"}},
        {"shops",
         512,
         {"smith_shop.png", "smith_stock_step.png", "potion_shop.png", "mission_board.png", "craft_order_window.png",
          "shop_buy_button_unaffordable.png", "shop_sold_marker.png", "shop_craft_animation.png"}},
        {"item_icons", 0, {"item_icons.png"}},
        {"bosses",
         512,
         {"boss_01_fight.png", "boss_01_special.png", "boss_01_throw.png", "boss_02_spikes.png", "boss_02_plants.png",
          "boss_02_defeat.png"}},
    };
    return areas;
}

// The parent is taken from the path's text alone, so a GAME_ASSETS_DIR ending in a slash would
// give the assets folder itself.
std::filesystem::path picture_folder() { return std::filesystem::path(GAME_ASSETS_DIR).parent_path(); }
std::filesystem::path picture_book_folder() { return picture_folder() / "picture_book"; }

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int gap = 8;
constexpr std::uint8_t gap_grey = 40;

// Null when the file is missing or can't be decoded. The conversion makes a second surface, so the
// loaded one is freed on return, and pixel() can rely on one byte layout whatever the file held.
Surface read_rgba(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return loaded;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

// Rows are stepped by pitch, which counts bytes and may include padding beyond w * 4. Coordinates
// are not checked.
std::uint8_t* pixel(SDL_Surface& s, int x, int y) { return static_cast<std::uint8_t*>(s.pixels) + y * s.pitch + x * 4; }

// Each target pixel is the mean of the source pixels it covers, so thin lines and text stay legible.
void shrink_into(SDL_Surface& from, SDL_Surface& to, int left, int top, int width, int height) {
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            // Source columns for one target column: 40 wide into 4 gives tx 1 the columns 10 to
            // 19. The max keeps at least one column, so the division by n below never sees zero.
            const int x0 = tx * from.w / width, x1 = std::max(x0 + 1, (tx + 1) * from.w / width);
            const int y0 = ty * from.h / height, y1 = std::max(y0 + 1, (ty + 1) * from.h / height);
            int sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) sum[c] += pixel(from, x, y)[c];
            const int n = (x1 - x0) * (y1 - y0);
            std::uint8_t* out = pixel(to, left + tx, top + ty);
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / n);
            // Only colour is averaged; the source's alpha is ignored and the result is opaque.
            out[3] = 255;
        }
}

// Holds the book's lock for as long as it lives: test processes running side by side tile one sheet at a time,
// so the last one to tile sees every picture written before it.
class BookLock {
public:
    // Blocks until any other holder lets go. The lock belongs to this one opening of the file, so
    // a second BookLock on it in the same thread would wait forever.
    explicit BookLock(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_CREAT | O_RDWR, 0644)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    // Closing the descriptor releases the lock; the file itself stays for the next process.
    ~BookLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice and drop the lock while the other object still
    // counts on it.
    BookLock(const BookLock&) = delete;
    BookLock& operator=(const BookLock&) = delete;

private:
    int fd_;
};

}  // namespace

bool write_contact_sheet(const std::filesystem::path& sheet, const std::vector<std::filesystem::path>& pictures,
                         int cell_width, int columns) {
    std::vector<Surface> read;
    // Unreadable pictures are dropped here, before any cell is assigned, so the later ones move
    // up. That lets a sheet be tiled when only some of its tests have run.
    for (const std::filesystem::path& p : pictures)
        if (Surface s = read_rgba(p)) read.push_back(std::move(s));
    // Fewer than one column would make across zero and divide by it below.
    if (read.empty() || columns < 1) return false;
    // Pictures are never enlarged, and the height follows the width: 1280 x 720 at a cell width of
    // 512 becomes 512 x 288.
    const auto width_of = [&](const SDL_Surface& s) { return cell_width > 0 ? std::min(cell_width, s.w) : s.w; };
    const auto height_of = [&](const SDL_Surface& s) { return std::max(1, s.h * width_of(s) / s.w); };
    // Every cell gets the size of the largest shrunk picture; smaller ones sit at the top left of
    // theirs.
    int cell_w = 0, cell_h = 0;
    for (const Surface& s : read) {
        cell_w = std::max(cell_w, width_of(*s));
        cell_h = std::max(cell_h, height_of(*s));
    }
    // Rows round up: five pictures in three columns need (5 + 2) / 3 = 2 rows. Fewer pictures than
    // columns narrow the sheet.
    const int n = static_cast<int>(read.size()), across = std::min(columns, n), rows = (n + across - 1) / across;
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, gap + across * (cell_w + gap), gap + rows * (cell_h + gap), 32,
                                               SDL_PIXELFORMAT_RGBA32),
                SDL_FreeSurface);
    if (!out) return false;
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, gap_grey, gap_grey, gap_grey, 255));
    for (int i = 0; i < n; ++i)
        shrink_into(*read[static_cast<std::size_t>(i)], *out, gap + (i % across) * (cell_w + gap),
                    gap + (i / across) * (cell_h + gap), width_of(*read[static_cast<std::size_t>(i)]),
                    height_of(*read[static_cast<std::size_t>(i)]));
    std::error_code ec;
    std::filesystem::create_directories(sheet.parent_path(), ec);
    // The process id keeps two writers off the same partial file, and staying in the sheet's
    // folder lets the rename replace the old sheet in one step.
    const std::filesystem::path part = sheet.string() + ".part" + std::to_string(::getpid());
    if (IMG_SavePNG(out.get(), part.c_str()) != 0) return false;
    std::filesystem::rename(part, sheet, ec);
    if (ec) std::filesystem::remove(part, ec);
    return !ec;
}

void add_to_picture_book(const std::string& file) {
    const auto& areas = picture_book_areas();
    // Takes the first area that lists the file, so a name listed twice would refresh one sheet
    // only.
    const auto area = std::find_if(areas.begin(), areas.end(), [&](const PictureBookArea& a) {
        return std::find(a.files.begin(), a.files.end(), file) != a.files.end();
    });
    if (area == areas.end()) {
        ADD_FAILURE() << file << " is in no area of the picture book (tests/support/picture_book.cpp)";
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(picture_book_folder(), ec);
    // Taken after the folder exists, since opening the lock file does not create folders, and held
    // until return so that reading the pictures and replacing the sheet count as one step.
    const BookLock lock(picture_book_folder() / ".lock");
    std::vector<std::filesystem::path> pictures;
    for (const std::string& f : area->files) pictures.push_back(picture_folder() / f);
    const int columns = area->cell_width > 0 ? 3 : 1;
    EXPECT_TRUE(write_contact_sheet(picture_book_folder() / (area->name + ".png"), pictures, area->cell_width,
                                    columns))
        << "the picture book's sheet " << area->name << " could not be written";
}

// A failed save leaves the sheet alone. A sheet that fails is reported through the test's own
// failure, and the result is still true because the picture was written.
bool save_picture(platform::Renderer& renderer, const std::string& file) {
    if (!renderer.save_screenshot((picture_folder() / file).string())) return false;
    add_to_picture_book(file);
    return true;
}

}  // namespace test_support
