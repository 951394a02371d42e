// The decoder keeps the pixels of the decodes it has begun within its budget, however many pictures a loading
// step binds at once, and still hands every one back.
#include <SDL_image.h>

#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/worker_pool.hpp"
#include "platform/sdl/sdl_picture_decoder.hpp"

namespace {

using platform::sdl::PictureDecoder;
using Bytes = std::vector<unsigned char>;

// A w x h PNG of one colour, its red byte telling the pictures apart.
Bytes png_of(int w, int h, Uint8 red) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 10, 20, 255));
    // A memory stream cannot grow, so the buffer is sized up front: the raw pixels at 4 bytes each
    // plus 4096 for what the PNG format adds.
    Bytes out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The 0 keeps the stream open after saving, because its position is still needed.
    const bool saved = IMG_SavePNG_RW(s, rw, 0) == 0;
    // The position is the number of bytes written, so it must be read before the stream is closed.
    // A failed save gives an empty result, which submit checks for.
    out.resize(saved ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

// Reads the first pixel through the surface's own format, so the channel order the decoder was
// asked for does not matter. The pixels must be there and take 4 bytes each.
Uint8 red_of(const PictureDecoder::Decoded& d) {
    SDL_Surface* s = d.pixels.get();
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(*static_cast<const Uint32*>(s->pixels), s->format, &r, &g, &b, &a);
    return r;
}

struct Picture {
    int id, w, h;
};

class DecoderBudget : public testing::Test {
protected:
    // The id doubles as the picture's red byte, so ids must stay within 255 to remain distinct. A
    // failed assertion here leaves only this helper, not the test that called it.
    void submit(PictureDecoder& decoder, const Picture& p) {
        const Bytes png = png_of(p.w, p.h, static_cast<Uint8>(p.id));
        ASSERT_FALSE(png.empty()) << IMG_GetError();
        decoder.submit(p.id, png, 0, PictureDecoder::pixel_bytes(p.w, p.h));
    }

    // Belongs to the fixture while each decoder is local to its test, so the decoder is destroyed
    // before the pool it uses.
    platform::WorkerPool pool{4};
};

TEST_F(DecoderBudget, PixelsInHandStayWithinTheBudgetAndEveryDecodeComesBack) {
    // Room for three of the eight pictures, so five of them cannot be begun at once and have to
    // wait.
    const std::size_t budget = 3 * PictureDecoder::pixel_bytes(32, 32);
    PictureDecoder decoder(SDL_PIXELFORMAT_ARGB8888, pool, budget);
    std::set<int> submitted;
    for (int id = 1; id <= 8; ++id) {
        submit(decoder, {id, 32, 32});
        submitted.insert(id);
        EXPECT_LE(decoder.pixels_in_hand(), budget) << "after " << id;
    }
    std::set<int> back;
    // An empty answer means nothing is left, held-back pictures included; the comparison after the
    // loop would show one that was lost.
    while (std::optional<PictureDecoder::Decoded> d = decoder.take_next()) {
        EXPECT_LE(decoder.pixels_in_hand(), budget);
        ASSERT_TRUE(d->pixels) << d->error;
        EXPECT_EQ(d->pixels->w, 32);
        EXPECT_EQ(red_of(*d), d->id) << "each decode is its own picture's";
        EXPECT_TRUE(back.insert(d->id).second) << d->id << " came back twice";
    }
    EXPECT_EQ(back, submitted);
    EXPECT_EQ(decoder.pixels_in_hand(), 0u);
}

TEST_F(DecoderBudget, APictureLargerThanTheBudgetIsDecodedAloneAndTheOthersWait) {
    // The first picture has four times the pixels this budget allows. It must still be decoded, or
    // the loop would never hand it back.
    const std::size_t budget = PictureDecoder::pixel_bytes(32, 32);
    PictureDecoder decoder(SDL_PIXELFORMAT_ARGB8888, pool, budget);
    submit(decoder, {1, 64, 64});
    submit(decoder, {2, 32, 32});
    // Exactly the large one's size: had the small one been begun too, the sum would be higher.
    EXPECT_EQ(decoder.pixels_in_hand(), PictureDecoder::pixel_bytes(64, 64)) << "the small one waits its turn";
    std::vector<int> order;
    while (std::optional<PictureDecoder::Decoded> d = decoder.take_next()) {
        ASSERT_TRUE(d->pixels) << d->error;
        order.push_back(d->id);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// A decode held back is decoded where it is needed at once, and one dropped never comes back.
TEST_F(DecoderBudget, ADecodeHeldBackIsDecodedWhenWaitedForAndForgottenWhenDropped) {
    // Room for one picture: the first is begun, the second and third are held back.
    PictureDecoder decoder(SDL_PIXELFORMAT_ARGB8888, pool, PictureDecoder::pixel_bytes(32, 32));
    for (int id = 1; id <= 3; ++id) submit(decoder, {id, 32, 32});
    // Overtakes both earlier pictures, although the third had not been begun for lack of room.
    const PictureDecoder::Decoded third = decoder.wait_for(3);
    ASSERT_TRUE(third.pixels) << third.error;
    EXPECT_EQ(red_of(third), 3);
    decoder.drop(2);
    std::vector<int> rest;
    while (std::optional<PictureDecoder::Decoded> d = decoder.take_next()) rest.push_back(d->id);
    // The third was already handed over by wait_for and the second was dropped, so neither may
    // show up again here.
    EXPECT_EQ(rest, (std::vector<int>{1}));
    EXPECT_EQ(decoder.pixels_in_hand(), 0u);
}

}  // namespace
