#include "assets/pack_binding.hpp"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/pack_report.hpp"
#include "assets/pack_settings.hpp"
#include "platform/gfx/png_check.hpp"
#include "platform/io/background_commits.hpp"
#include "platform/io/files.hpp"
#include "platform/io/zip_extract.hpp"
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

// The manifest's record of the picture in that file, else of the sprite's own picture.
const PictureRecord* manifest_picture(std::string_view filename, std::string_view sprite) {
    const AssetManifest& manifest = asset_manifest();
    for (const PackRecord& pack : manifest.packs)
        for (const PictureRecord& p : pack.pictures)
            if (p.file == filename) return &p;
    return manifest.picture_of_sprite(sprite);
}

// A file bigger than the manifest's strip for it is refused before it is decoded; a sprite the manifest does
// not know takes the default bounds.
platform::PictureLimit picture_limit(std::string_view filename, std::string_view sprite) {
    const PictureRecord* p = manifest_picture(filename, sprite);
    return p ? platform::PictureLimit::strip(p->frames, p->frame_width, p->frame_height) : platform::PictureLimit{};
}

// A picture a worker read and checked, with the file as it was then.
struct ReadAhead {
    platform::FileStamp stamp;
    platform::PictureLimit limit;
    platform::CheckedPicture picture;
};

// Keyed by path; workers add to it, the frame thread takes from it.
struct ReadAheadStore {
    std::mutex mutex;
    std::map<std::string, ReadAhead> pictures;
};

// Outlives the process's static objects: a worker may still be reading ahead while the game quits.
ReadAheadStore& read_ahead() {
    static auto* const store = new ReadAheadStore;
    return *store;
}

// The picture read ahead for that file and limit, when the file is still the one it read.
std::optional<platform::CheckedPicture> take_read_ahead(const std::string& path, const platform::PictureLimit& limit) {
    ReadAheadStore& store = read_ahead();
    std::optional<ReadAhead> found;
    {
        const std::lock_guard lock(store.mutex);
        const auto at = store.pictures.find(path);
        if (at == store.pictures.end()) return std::nullopt;
        found = std::move(at->second);
        store.pictures.erase(at);
    }
    if (found->limit != limit || platform::FileStamp::of(path) != found->stamp) return std::nullopt;
    return std::move(found->picture);
}

}  // namespace

std::function<void()> read_pictures_ahead(std::span<const PictureToBind> pictures) {
    struct Wanted {
        std::string path;
        platform::PictureLimit limit;
    };
    // Paths and limits come from the working directory and the manifest, which only the frame thread reads.
    std::vector<Wanted> wanted;
    for (const PictureToBind& p : pictures) {
        const std::filesystem::path path = platform::working_directory().path_of(p.file);
        if (!path.empty()) wanted.push_back({path.string(), picture_limit(p.file, p.sprite)});
    }
    return [wanted = std::move(wanted)] {
        for (const Wanted& w : wanted) {
            const std::optional<platform::FileStamp> stamp = platform::FileStamp::of(w.path);
            if (!stamp) continue;
            platform::CheckedPicture picture = platform::read_checked_png(w.path, w.limit);
            ReadAheadStore& store = read_ahead();
            const std::lock_guard lock(store.mutex);
            store.pictures.insert_or_assign(w.path, ReadAhead{*stamp, w.limit, std::move(picture)});
        }
    };
}

void forget_pictures_read_ahead() {
    ReadAheadStore& store = read_ahead();
    const std::lock_guard lock(store.mutex);
    store.pictures.clear();
}

void load_file_sprite(platform::SpriteId sprite, std::string_view filename, int imgnumb, double xorig, double yorig) {
    if (!platform::World::has_current() || imgnumb < 0) return;
    platform::World& world = platform::World::current();
    const std::filesystem::path path = platform::working_directory().path_of(filename);
    if (!world.sprites().valid(sprite) || path.empty()) return;
    // A picture of the last load whose deletion is still under way is read as the deletion leaves it.
    platform::wait_for_commit_of(path);
    const platform::PictureLimit limit = picture_limit(filename, world.sprites().info(sprite).name);
    std::optional<platform::CheckedPicture> ahead = take_read_ahead(path.string(), limit);
    platform::CheckedPicture picture = ahead ? std::move(*ahead) : platform::read_checked_png(path.string(), limit);
    const std::string why = picture.ok() ? "it cannot be cut into its frames" : picture.error;
    if (!world.sprites().replace(world.renderer(), sprite, std::move(picture), imgnumb == 0 ? 1 : imgnumb, xorig,
                                 yorig))
        report_pack_problem_once("picture " + std::string(filename),
                                 "picture " + std::string(filename) + " cannot be bound: " + why);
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

void use_builtin_pictures(platform::SpriteRegistry& sprites, platform::Renderer& renderer) {
    const std::filesystem::path dir = pack_settings().builtin_dir;
    if (dir.empty()) return;  // a build without the generator's output ships no pictures
    const PlaceholderRecord& ph = asset_manifest().placeholder;
    const platform::TextureId placeholder = renderer.load_texture((dir / ph.file).string(), 1);
    const platform::TextSize size = renderer.texture_size(placeholder);
    // The placeholder's own sprite shows the placeholder's texture: its file is no PNG, which the pictures read on
    // first use must be.
    sprites.set_placeholder(placeholder, size.w > 0 ? size.w : ph.width, size.h > 0 ? size.h : ph.height, ph.sprite);
    // A sprite the manifest does not know asks for a file that was never made, which shows where it is drawn.
    sprites.set_own_pictures(renderer, [dir](const std::string& sprite) {
        const PictureRecord* p = asset_manifest().picture_of_sprite(sprite);
        return (dir / (p ? p->file : sprite + ".png")).string();
    });
}

}  // namespace game
