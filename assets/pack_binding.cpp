#include "assets/pack_binding.hpp"

#include <string>

#include "assets/pack_report.hpp"
#include "platform/io/files.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

platform::SpriteId sprite_named(std::string_view name) {
    if (!platform::World::has_current()) return platform::no_sprite;
    const platform::SpriteId id = platform::World::current().sprites().find(std::string(name));
    if (id == platform::no_sprite)
        report_pack_problem_once("sprite " + std::string(name), "sprite " + std::string(name) + " is not declared");
    return id;
}

}  // namespace

void load_file_sprite(platform::SpriteId sprite, std::string_view filename, int imgnumb, double xorig, double yorig) {
    if (!platform::World::has_current() || imgnumb < 0) return;
    platform::World& world = platform::World::current();
    const std::filesystem::path path = platform::working_directory().path_of(filename);
    if (!world.sprites().valid(sprite) || path.empty()) return;
    if (!world.sprites().replace(world.renderer(), sprite, path.string(), imgnumb == 0 ? 1 : imgnumb, xorig, yorig))
        report_pack_problem_once("picture " + std::string(filename),
                                 "picture " + std::string(filename) + " cannot be bound: it is missing or unreadable");
}

void load_file_sprite(std::string_view sprite, std::string_view filename, int imgnumb, double xorig, double yorig) {
    load_file_sprite(sprite_named(sprite), filename, imgnumb, xorig, yorig);
}

void load_file_sprite_null(platform::SpriteId sprite) {
    if (!platform::World::has_current()) return;
    platform::World& world = platform::World::current();
    world.sprites().release(world.renderer(), sprite);
}

void load_file_sprite_null(std::string_view sprite) { load_file_sprite_null(sprite_named(sprite)); }

void bind_picture(const PictureRecord& picture) {
    load_file_sprite(picture.sprite, picture.file, picture.bind_frames(), picture.origin_x, picture.origin_y);
    for (const std::string& also : picture.also_sprites)
        load_file_sprite(also, picture.file, picture.bind_frames(), picture.origin_x, picture.origin_y);
}

}  // namespace game
