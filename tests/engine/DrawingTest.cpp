#include <cairo.h>

#include <array>
#include <atomic>
#include <cstring>

#include "EngineTest.h"
#include "engine/PixelEffects.h"
#include "engine/RasterCache.h"
#include "engine/TextGraphic.h"
#include "engine/TurnedPictures.h"
#include "support/Pictures.h"

namespace glimmora {
namespace {

using DrawingTest = EngineTest;

TEST_F(DrawingTest, EffectsChangeTheColoursOfASubtree) {
    auto& group = _stage.add();
    box(group, {100, 100, 50, 50});
    const std::pair<Effects, std::uint32_t> cases[] = {{{.brightness = 1}, 0xffffffff},
                                                       {{.brightness = -0.5}, 0xff7f0000},
                                                       {{.tint = Color::rgb(0x0000ff), .tintAmount = 1}, 0xff0000ff},
                                                       {{.saturation = 0}, 0xff353535}};
    for (const auto& [effects, color] : cases) {
        static_cast<Effects&>(group) = effects;
        EXPECT_EQ(pixel(125, 125), color);
        EXPECT_EQ(pixel(95, 125), 0);
    }
    static_cast<Effects&>(group) = {.blurX = 20};
    EXPECT_EQ(pixel(125, 125), 0xffff0000);
    EXPECT_NEAR(pixel(95, 125) >> 24, 255 * 6 / 21, 1);
    EXPECT_EQ(pixel(125, 95), 0);
}

TEST_F(DrawingTest, GlyphsCanMaskTheirSiblings) {
    place(R"(<rect width="200" height="200" fill="#0f0"/>
             <text x="100" y="100" font-size="150" text-anchor="middle" g:mask="true">I</text>)");
    EXPECT_EQ(pixel(100, 100), 0xff00ff00);
    EXPECT_EQ(pixel(20, 100), 0);
}

TEST_F(DrawingTest, TextBreaksShrinksAndReportsWhatCannotFit) {
    auto& field = _stage.add<TextField>(TextStyle{.size = 20}, "one");
    const double line = field.textHeight();
    field.setText("one\rtwo\nthree\r\nfour");
    EXPECT_NEAR(field.textHeight(), 4 * line, 0.1);

    field.setText("<b>bold</b>");
    const double natural = field.textWidth();
    EXPECT_GT(natural, 100);
    field.setStyle({.size = 20, .boxWidth = natural * 0.8, .boxHeight = 24});
    EXPECT_FALSE(field.isClipped());
    EXPECT_LE(field.textWidth(), natural * 0.8 + 1);
    field.setStyle({.size = 20, .boxWidth = natural * 0.5, .boxHeight = 24});
    EXPECT_TRUE(field.isClipped());
}

TEST_F(DrawingTest, TextThatCannotFitStopsAtItsBoxAndTakesNoPressBeyondIt) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    const std::string texts[] = {repeated("word ", 600), std::string(3000, 'W'), repeated("line\n", 300),
                                 repeated("가나다かなカナABC👗\u202e", 80), "one\r\n" + repeated("가", 900)};
    // A box of several lines, and one of a single line.
    const Rect boxes[] = {{330, 290, 300, 60}, {330, 308, 300, 24}};
    auto& control = _stage.add();
    control.mouseChildren = false;
    control.onClick(note("pressed"));
    for (const Rect& box : boxes) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text.substr(0, 12) + " in a box " + std::to_string(box.height) + " high");
            control.removeChildren();
            auto& field = control.add<TextField>(
                TextStyle{
                    .size = 24, .align = TextStyle::Align::MIDDLE, .boxWidth = box.width, .boxHeight = box.height},
                text);
            field.setPosition(box.centre());
            EXPECT_TRUE(field.isClipped());
            const Rect shown = field.stageBounds();
            EXPECT_TRUE(box.inflated(1, 1).contains({shown.x, shown.y}) &&
                        box.inflated(1, 1).contains({shown.right(), shown.bottom()}))
                << shown.x << " " << shown.y << " " << shown.width << " " << shown.height;
            EXPECT_GT(shown.height, box.height / 2) << "it still shows as many lines as fit";

            const Surface screen = Renderer::snapshot(_stage, Stage::AREA);
            int inkOutside = 0;
            for (int y = 200; y < 440; ++y) {
                for (int x = 250; x < 710; ++x) {
                    if (!box.inflated(4, 4).contains({x + 0.5, y + 0.5}) && screen.pixel(x, y) != 0) ++inkOutside;
                }
            }
            EXPECT_EQ(inkOutside, 0);

            _log.clear();
            for (const Point outside : {Point{480, box.y - 3}, Point{480, box.bottom() + 3}, Point{box.x - 3, 320},
                                        Point{box.right() + 3, 320}}) {
                tap(outside);
            }
            EXPECT_EQ(_log, Log{});
            tap(box.centre());
            EXPECT_EQ(_log, Log{"pressed"});
        }
    }
}

TEST_F(DrawingTest, ALongRunOfKanaBreaksBetweenWordsAndAfterCommas) {
    _engine.locale.language = Language::JAPANESE;
    const auto width = [this](const char* text) {
        return _stage.add<TextField>(TextStyle{.size = 20}, text).textWidth();
    };
    const std::pair<const char*, const char*> cases[] = {
        {"パーティープランナーになりました。", "パーティープランナー"},
        {"おはようございます、おじょうさま！", "おはようございます、"},
    };
    for (const auto& [text, firstLine] : cases) {
        // Room for a few more characters than the first word, but not for the whole.
        const TextStyle narrow{.size = 20, .boxWidth = width(firstLine) + 45, .boxHeight = 100};
        EXPECT_NEAR(_stage.add<TextField>(narrow, text).textWidth(), width(firstLine), 0.5) << text;
    }
}

TEST_F(DrawingTest, JapaneseHasItsOwnFaceAndKanaKeepItAnywhere) {
    const auto width = [this](Language language, const char* text) {
        _engine.locale.language = language;
        return _stage.add<TextField>(TextStyle{.size = 40}, text).textWidth();
    };
    // Both faces are found: Latin differs between them, while kana are set alike whatever the interface.
    EXPECT_GT(std::abs(width(Language::JAPANESE, "Level 14") - width(Language::KOREAN, "Level 14")), 2);
    EXPECT_EQ(width(Language::KOREAN, "Level 14"), width(Language::ENGLISH, "Level 14"));
    EXPECT_NEAR(width(Language::KOREAN, "グリモーラ"), width(Language::JAPANESE, "グリモーラ"), 0.01);
    // Hangul, which the Japanese face lacks, is drawn by the Korean one.
    EXPECT_NEAR(width(Language::JAPANESE, "가나다"), width(Language::KOREAN, "가나다"), 0.01);

    // The tracking of a title spreads Latin and Hangul, never kana, which have their own.
    for (const Language language : {Language::JAPANESE, Language::KOREAN}) {
        _engine.locale.language = language;
        const auto tracked = [this](const char* text, double spacing, double kanaSpacing = 0) {
            const TextStyle style{.size = 40, .letterSpacing = spacing, .kanaSpacing = kanaSpacing};
            return _stage.add<TextField>(style, text).textWidth();
        };
        EXPECT_NEAR(tracked("レシート", 3), tracked("レシート", 0), 0.01);
        EXPECT_NEAR(tracked("レシート", 0, -5), tracked("レシート", 0) - 3 * 5, 0.5);
        EXPECT_NEAR(tracked("RECEIPT", 3), tracked("RECEIPT", 0) + 6 * 3, 0.5);
        EXPECT_NEAR(tracked("영수증", 3), tracked("영수증", 0) + 2 * 3, 0.5);
    }

    // A field set up before the language changed takes the new face with its next text.
    _engine.locale.language = Language::KOREAN;
    auto& field = _stage.add<TextField>(TextStyle{.size = 40}, "Level 14");
    _engine.locale.language = Language::JAPANESE;
    field.setText("Level 15");
    EXPECT_NEAR(field.textWidth(), width(Language::JAPANESE, "Level 15"), 0.01);
}

TEST_F(DrawingTest, ACaptureIgnoresWhereItsSourceStands) {
    auto& source = _stage.add();
    box(source, {-10, -10, 20, 20});
    source.setPosition({700, 300});
    source.setScale(0.1);
    _stage.adopt(Bitmap::capture(source, {-20, -20, 40, 40}));
    EXPECT_EQ(pixel(12, 12), 0xffff0000);
    EXPECT_EQ(pixel(7, 7), 0);
}

TEST_F(DrawingTest, PicturesLoadLaterAndHostileOnesAreRefused) {
    auto& picture = _stage.add<Bitmap>();
    for (const char* file : {"splash.png", ""}) {
        const auto before = _log.size();
        picture.load(file,
                     [&](bool loaded) { _log.push_back(loaded ? std::to_string(int(picture.width())) : "failed"); });
        EXPECT_EQ(_log.size(), before);
        frames(1);
    }
    EXPECT_EQ(_log, (Log{"960", "failed"}));

    const std::string whole = *_engine.package.read("splash.png");
    std::string huge = whole;
    huge[17] = '\x7f';
    // After the header, a chunk that claims two gigabytes; and a file that stops before its end mark.
    const std::string endless = whole.substr(0, 33) + "\x7f\xff\xff\xf0" + "cHRM" + whole.substr(33);
    const std::string cutShort = whole.substr(0, whole.size() - 100);
    // Headers that claim too many pixels: refused before anything is unpacked. A picture one pixel over the limit
    // is refused though it is whole.
    const std::string jpegFrame("\xff\xd8\xff\xc0\x00\x11\x08\xc3\x50\xc3\x50\x03", 12);
    const int over = static_cast<int>(Surface::MOST_DECODED_PIXELS / 2048) + 1;
    for (const auto& bytes :
         {huge, endless, cutShort, huge.substr(0, 12), std::string("\xff\xd8\xff\xe0\0\0", 6), std::string("<svg/>"),
          claimingSize(whole, 50'000, 50'000), claimingSize(whole, 4096, 4096), claimingSize(whole, 0, 640),
          jpegFrame + std::string(200, '\0'), quartersPng(over, 2048)}) {
        EXPECT_FALSE(picture.decode("hostile", bytes, 640, 100));
        EXPECT_EQ(picture.graphic(), nullptr);
    }
}

TEST_F(DrawingTest, ALargePictureKeepsOnlyWhatShowsInItsFrameAndIsKeptForItsNextShowing) {
    for (const bool opaque : {true, false}) {
        const std::string key = opaque ? "http://pictures.test/opaque.png" : "http://pictures.test/alpha.png";
        const std::size_t before = _engine.rasters.byteSize();
        auto& picture = _stage.add<Bitmap>();
        ASSERT_TRUE(picture.decode(key, quartersPng(2048, 2048, opaque), 90, 90));
        EXPECT_EQ(picture.localBounds(), (Rect{0, 0, 90, 90}));
        EXPECT_EQ(picture.graphic()->byteSize(), std::size_t{90} * 90 * 4);
        // The middle of the picture, where its four quarters meet.
        EXPECT_EQ(pixel(44, 44), 0xffff0000);
        EXPECT_EQ(pixel(45, 44), 0xff00ff00);
        EXPECT_EQ(pixel(44, 45), 0xff0000ff);
        EXPECT_EQ(pixel(89, 89), 0xffffffff);
        EXPECT_EQ(pixel(90, 45), 0);
        // Drawn, it leaves itself and a raster, each of the frame's size.
        EXPECT_EQ(_engine.rasters.byteSize() - before, std::size_t{2} * 90 * 90 * 4);

        auto& again = _stage.add<Bitmap>();
        EXPECT_TRUE(again.reuse(key, 90, 90));
        EXPECT_EQ(again.graphic(), picture.graphic());
        EXPECT_FALSE(again.reuse(key, 640, 100));
        _stage.removeChildren();
        frames(1);
    }
    // A smaller picture stays whole.
    auto& small = _stage.add<Bitmap>();
    ASSERT_TRUE(small.decode("small", quartersPng(40, 20), 640, 100));
    EXPECT_EQ(small.localBounds(), (Rect{0, 0, 40, 20}));
}

// Redrawing only what changed must give the very picture that drawing everything gives.
TEST_F(DrawingTest, PartialRedrawsMatchAFullOneAndAStillScreenDrawsNothing) {
    box(_stage, Stage::AREA, 0x204060);
    const auto art = define(R"(<circle r="30" fill="#f80"/><text id="t" fill="#fff">Aa</text><circle id="m" r="22"/>)");
    std::vector<Clip*> sprites;
    for (int i = 0; i < 8; ++i) sprites.push_back(&_stage.add<Clip>(art));

    Random& random = _engine.random;
    const std::function<void(Clip&)> changes[] = {
        [&](Clip& clip) {
            clip.setPosition({random.between(0, 200), random.between(0, 120)});
        },
        [&](Clip& clip) { clip.alpha = random.next(); },
        // Quarter turns keep the clip's edges on the pixel grid; 25° turns the clip and the pictures off it.
        [&](Clip& clip) {
            clip.rotation = std::array{0.0, 25.0, 90.0, 205.0}[random.below(4)];
        },
        [&](Clip& clip) { clip.visible = !clip.visible; },
        [&](Clip& clip) { clip.setDepth(1 + random.below(8)); },
        [&](Clip& clip) { clip.blurY = 12 * random.below(2); },
        [&](Clip& clip) { clip.brightness = random.between(-1, 1); },
        [&](Clip& clip) {
            clip.clipRect = Rect{-30, -30, random.between(0, 60), 60};
        },
        [&](Clip& clip) { clip.child("m").isMask = random.below(2) == 0; },
        [&](Clip& clip) { clip.child("m").x = random.between(-20, 20); },
        [&](Clip& clip) { clip.text("t").setText(std::to_string(random.below(1000))); },
    };
    Renderer running(480, 320);
    for (int step = 0; step < 200; ++step) {
        changes[random.below(std::size(changes))](*random.pick(sprites));
        // Now and then a later frame, where the angles met before are kept and drawn from what was kept.
        if (step % 3 == 0) frames(1);
        running.render();
        Renderer fresh(480, 320);
        fresh.render();
        ASSERT_EQ(std::memcmp(running.picture().pixels(), fresh.picture().pixels(), fresh.picture().byteSize()), 0)
            << step;
    }
    EXPECT_TRUE(running.render().empty());
}

TEST_F(DrawingTest, AStillStageIsLookedAtAgainOnlyWhenSomethingStirsOrSettles) {
    auto& sprite = place(R"(<circle r="30" fill="#f80"/><text fill="#fff">Aa</text>)");
    Renderer window(480, 320);
    const auto sameAsFresh = [&] {
        Renderer fresh(480, 320);
        fresh.render();
        return std::memcmp(window.picture().pixels(), fresh.picture().pixels(), fresh.picture().byteSize()) == 0;
    };
    window.render();
    // As input would, outside the clock: unseen until the host says that input came.
    sprite.x = 100;
    EXPECT_TRUE(window.update(false).empty());
    EXPECT_FALSE(window.update(true).empty());
    sprite.after(10ms, [&sprite] { sprite.y = 80; });
    frames(1);
    EXPECT_FALSE(window.update(false).empty());
    EXPECT_TRUE(sameAsFresh());
    // A scale that has just changed is drawn from a sharper raster once it has held, with nothing else stirring.
    sprite.setScale(2);
    window.update(true);
    frames(4);
    window.update(false);
    sprite.setScale(1.3);
    window.update(true);
    frames(4);
    window.update(false);
    EXPECT_TRUE(sameAsFresh());
    EXPECT_TRUE(window.update(false).empty());
}

TEST_F(DrawingTest, APictureOfThePackageIsDecodedOnceForAllThatShowIt) {
    auto& first = _stage.add<Bitmap>();
    auto& second = _stage.add<Bitmap>();
    ASSERT_TRUE(first.loadNow("splash.png"));
    const std::size_t bytes = _engine.rasters.byteSize();
    EXPECT_GE(bytes, std::size_t{960} * 640 * 4);
    ASSERT_TRUE(second.loadNow("splash.png"));
    EXPECT_EQ(first.graphic(), second.graphic());
    EXPECT_EQ(_engine.rasters.byteSize(), bytes);
    EXPECT_FALSE(second.loadNow("no such picture.png"));
    EXPECT_EQ(second.graphic(), nullptr);

    // Decoded ahead on all cores, they are the very pictures that a load finds; what is no picture is still none.
    Bitmap::loadAhead({"icon.png", "splash.png", "no such picture.png", "icon.png"});
    const auto icon = _engine.rasters.kept("picture icon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(_engine.rasters.kept("picture splash.png"), first.graphic());
    ASSERT_TRUE(second.loadNow("icon.png"));
    EXPECT_EQ(second.graphic(), icon);
    EXPECT_FALSE(second.loadNow("no such picture.png"));
}

TEST(Resampling, MatchesCairosBilinearFilterForTurnedAndSquashedPictures) {
    // Hard edges, translucent pixels and a one-pixel rim show any slip of half a pixel or of a channel.
    Surface picture(37, 23);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t alpha = (x * 7 + y * 13) % 256;
            const std::uint32_t value = (x / 4 + y / 3) % 2 ? alpha : alpha / 3;
            picture.pixels()[y * picture.width() + x] = alpha << 24 | value << 16 | (alpha - value) << 8 | alpha / 2;
        }
    }
    picture.markChanged();
    const Matrix cases[] = {
        Matrix::translation(20.3, 9.7) * Matrix::rotation(30),
        Matrix::translation(31, 40) * Matrix::scaling(0.95, 0.6) * Matrix::rotation(-17.5),
        Matrix::translation(50.5, 12.25) * Matrix::scaling(-1.7, 1.3) * Matrix::rotation(71),
        Matrix::translation(3, 30) * Matrix::rotation(-90),
    };
    for (const Matrix& matrix : cases) {
        Surface expected(64, 56);
        {
            const Canvas canvas(expected);
            canvas.transform(matrix);
            cairo_set_source_surface(canvas, picture.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
            cairo_paint(canvas);
        }
        const Rect area{5, 4, 50, 47};
        const Surface actual = resampled(picture, matrix, area);
        int worst = 0;
        int inked = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const bool inside = x >= area.x && y >= area.y && x < area.right() && y < area.bottom();
                const std::uint32_t got = inside ? actual.pixel(x - 5, y - 4) : 0;
                const std::uint32_t want = inside ? expected.pixel(x, y) : 0;
                inked += got != 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    worst = std::max(worst, std::abs(static_cast<int>(got >> shift & 0xff) -
                                                     static_cast<int>(want >> shift & 0xff)));
                }
            }
        }
        EXPECT_LE(worst, 2) << matrix.a << " " << matrix.b;
        EXPECT_GT(inked, 300) << matrix.a << " " << matrix.b;
    }
}

TEST_F(DrawingTest, AKeptAngleAndAnyPartOfATurnedPictureGiveTheVeryPixelsOfTheWhole) {
    auto raster = std::make_shared<Raster>(Raster{Surface(41, 29), {1, 1}, {}, true});
    for (int i = 0; i < 41 * 29; ++i) raster->surface.pixels()[i] = i % 7 ? 0xff000000U | (i * 2654435761U >> 8) : 0;
    raster->surface.markChanged();
    const Matrix matrix = Matrix::translation(30.25, 2.5) * Matrix::scaling(0.95, 0.6) * Matrix::rotation(23);
    const Rect area = (matrix * raster->pixelArea().inflated(1, 1)).roundedOut();
    const Surface whole = resampled(raster->surface, matrix, area);
    const auto samePixels = [&](const Surface& part, const Rect& at) {
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                const int wx = x + static_cast<int>(at.x - area.x);
                const int wy = y + static_cast<int>(at.y - area.y);
                if (part.pixel(x, y) != whole.pixel(wx, wy)) return false;
            }
        }
        return true;
    };
    const Rect stripe{30, 11, 25, 9};
    EXPECT_TRUE(samePixels(resampled(raster->surface, matrix, stripe), stripe));
    // Met once (twice in one frame), then again on a later frame and kept, then taken from what was kept: each time
    // the same pixels, of the part asked for at least. Only an angle that comes back on a later frame is kept.
    for (int round = 0; round < 4; ++round) {
        if (round == 2) {
            EXPECT_EQ(TurnedPictures::byteSize(), 0U) << "kept at its first frame";
            wait(100ms);
        }
        const auto part = TurnedPictures::get(raster, matrix, stripe);
        EXPECT_TRUE(part.area.contains({stripe.x, stripe.y}) &&
                    part.area.contains({stripe.right() - 1, stripe.bottom() - 1}));
        EXPECT_TRUE(samePixels(part.pixels, part.area)) << round;
    }
    // What it inked bounds every pixel that is not transparent, and no more.
    const Rect inked = TurnedPictures::inked(raster, matrix).value_or(Rect{});
    Rect found;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (whole.pixel(x, y) != 0) found = found.united({area.x + x, area.y + y, 1, 1});
        }
    }
    EXPECT_EQ(inked, found);
    const std::size_t kept = TurnedPictures::byteSize();
    EXPECT_GT(kept, 0U);
    // A picture that is gone is let go of at the next look, even at an angle that comes again.
    raster.reset();
    wait(2s);
    auto other = std::make_shared<Raster>(Raster{Surface(8, 8), {1, 1}, {}, true});
    TurnedPictures::get(other, matrix, {0, 0, 12, 12});
    EXPECT_LT(TurnedPictures::byteSize(), kept);
}

TEST_F(DrawingTest, WhichTurnedAnglesAreKeptDoesNotDependOnTheOrderTheStripesMeetThem) {
    // Two angles of a picture inked all over, each about 13 MB: both may be made whole, but only one fits the store.
    // The stripes of a frame run on several cores, so either may be met first.
    const Matrix angles[] = {Matrix::translation(400, 300) * Matrix::rotation(3),
                             Matrix::translation(400, 300) * Matrix::rotation(-3)};
    const Rect within{900, 900, 20, 20};
    std::optional<std::array<bool, 2>> keptBefore;
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards);
        // What the last round kept goes with its picture.
        wait(2s);
        auto raster = std::make_shared<Raster>(Raster{Surface(1800, 1800), {1, 1}, {}, true});
        std::fill_n(raster->surface.pixels(), 1800 * 1800, 0xff336699U);
        raster->surface.markChanged();
        for (int frame = 0; frame < 2; ++frame) {
            for (int i = 0; i < 2; ++i) TurnedPictures::get(raster, angles[backwards ? 1 - i : i], within);
            if (frame == 0) {
                ASSERT_EQ(TurnedPictures::byteSize(), 0U);
            }
            frames(1);
        }
        const std::array kept{TurnedPictures::inked(raster, angles[0]).has_value(),
                              TurnedPictures::inked(raster, angles[1]).has_value()};
        EXPECT_NE(kept[0], kept[1]);
        EXPECT_LE(TurnedPictures::byteSize(), TurnedPictures::BUDGET);
        EXPECT_EQ(kept, keptBefore.value_or(kept));
        keptBefore = kept;
    }
}

TEST_F(DrawingTest, AnAngleNotShownForLongIsLetGoWhicheverStripeLooksFirst) {
    const Matrix angle = Matrix::translation(30, 20) * Matrix::rotation(20);
    const Matrix firstSeen = Matrix::translation(30, 20) * Matrix::rotation(40);
    const Rect within{0, 0, 60, 60};
    std::optional<bool> keptBefore;
    for (const bool missFirst : {false, true}) {
        SCOPED_TRACE(missFirst);
        auto raster = std::make_shared<Raster>(Raster{Surface(20, 20), {1, 1}, {}, true});
        std::fill_n(raster->surface.pixels(), 20 * 20, 0xff336699U);
        raster->surface.markChanged();
        for (int frame = 0; frame < 3; ++frame) {
            TurnedPictures::get(raster, angle, within);
            frames(1);
        }
        ASSERT_TRUE(TurnedPictures::inked(raster, angle));
        wait(TurnedPictures::KEPT_FOR + 1s);
        // One frame shows the kept angle again and one met for the first time, painted in either order.
        if (missFirst) TurnedPictures::get(raster, firstSeen, within);
        TurnedPictures::get(raster, angle, within);
        if (!missFirst) TurnedPictures::get(raster, firstSeen, within);
        frames(1);
        const bool kept = TurnedPictures::inked(raster, angle).has_value();
        EXPECT_EQ(kept, keptBefore.value_or(kept));
        keptBefore = kept;
    }
}

TEST_F(DrawingTest, ATurnedClipCutsAlongItsSlantedEdges) {
    auto& clip = place(R"(<rect width="200" height="200" fill="#f00"/>)");
    clip.setPosition({400, 150});
    clip.rotation = 25;
    clip.clipRect = Rect{50, 50, 100, 100};
    const Surface shot = Renderer::snapshot(_stage, Stage::AREA);
    const auto at = [&](Point local) {
        const Point point = clip.matrix() * local;
        return shot.pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    EXPECT_EQ(at({100, 100}), 0xffff0000);
    EXPECT_EQ(at({100, 45}), 0U);
    EXPECT_EQ(at({155, 100}), 0U);
    // The soft edges add up to the clip's own area.
    double covered = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) covered += (shot.pixel(x, y) >> 24) / 255.0;
    }
    EXPECT_NEAR(covered, 100 * 100, 5);
}

TEST_F(DrawingTest, TextsRasterisedOnSeveralCoresHaveThePixelsOfOneDrawnWholeHere) {
    // Outlined, shadowed and slanted, in both faces, and magnified well past the share of one stripe: cairo strokes a
    // path cut into stripes a little differently from the whole.
    const TextStyle style{.size = 40,
                          .color = Color::rgb(0xffcc00),
                          .boxWidth = 300,
                          .italic = true,
                          .outline = Color::rgb(0x3366ff),
                          .outlineWidth = 7,
                          .shadow = Color::rgb(0x000000)};
    constexpr int TEXTS = 12;
    std::vector<std::shared_ptr<const TextGraphic>> texts;
    texts.reserve(TEXTS);
    for (int i = 0; i < TEXTS; ++i) {
        texts.push_back(std::make_shared<TextGraphic>(std::to_string(i) + " Glimmer 반짝반짝 きらきら ★ over lines",
                                                      style, TextGraphic::Mode{.japanese = i % 2 == 1}, nullptr));
    }
    constexpr Point SCALE{3, 3};
    std::vector<std::shared_ptr<const Raster>> rasters;
    rasters.reserve(TEXTS);
    for (const auto& text : texts) {
        rasters.push_back(RasterCache::getInstance().request(text, {.scale = SCALE, .visible = text->inkBounds()}));
    }
    RasterCache::getInstance().finish(1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Raster whole = texts[i]->blankRaster(SCALE);
        texts[i]->fill(whole, whole.pixelArea());
        const std::uint32_t* pixels = whole.surface.pixels();
        const std::size_t count = whole.surface.byteSize() / sizeof(std::uint32_t);
        ASSERT_GT(count, 400'000U);
        EXPECT_EQ(std::memcmp(pixels, rasters[i]->surface.pixels(), whole.surface.byteSize()), 0) << i;
        EXPECT_GT(std::count_if(pixels, pixels + count, [](std::uint32_t pixel) { return pixel != 0; }), 10'000);
    }
}

TEST_F(DrawingTest, AChangeOfHeightAloneIsRedrawn) {
    Shape& bar = box(_stage, {0, 0, 20, 20});
    Renderer running(Stage::WIDTH, Stage::HEIGHT);
    running.render();
    bar.scaleY = 2;
    running.render();
    EXPECT_EQ(running.picture().pixel(10, 30), 0xffff0000);
}

/// A box that counts the parts of it drawn, on whatever thread draws them.
class CountedBox final : public Graphic {
public:
    explicit CountedBox(const Rect& box) : _box(box) {}
    Rect bounds() const override { return _box; }
    bool isThreadSafe() const override { return true; }
    int parts() const { return _parts; }

private:
    void draw(const Canvas& canvas) const override {
        ++_parts;
        canvas.rectangle(_box);
        cairo_set_source_rgb(canvas, 1, 0.5, 0);
        cairo_fill(canvas);
    }

    Rect _box;
    mutable std::atomic<int> _parts = 0;
};

TEST_F(DrawingTest, ARasterDrawnAheadIsDrawnOnceAndKeptForItsFrameUntilItsTimeRunsOut) {
    RasterCache& cache = _engine.rasters;
    const auto need = [](const Graphic& graphic) {
        return RasterCache::Need{.scale = {1.5, 1.5}, .visible = graphic.bounds()};
    };
    const auto show = [&](const std::shared_ptr<const Graphic>& graphic) {
        auto raster = cache.request(graphic, need(*graphic));
        cache.finish(1);
        return raster;
    };
    const auto box = [] { return std::make_shared<CountedBox>(Rect{10, 20, 700, 500}); };
    // Frames that show more than the budget holds.
    std::vector<std::shared_ptr<CountedBox>> others;
    for (int i = 0; i < 10; ++i) others.push_back(std::make_shared<CountedBox>(Rect{0, 0, 1000, 1000}));
    const auto crowd = [&] {
        for (const auto& other : others) show(other);
    };

    // Shown at once, before the spare cores can have drawn much of it, and shown after other frames.
    for (const bool hurried : {true, false}) {
        SCOPED_TRACE(hurried ? "shown at once" : "shown later");
        const auto awaited = box();
        const auto ahead = cache.requestAhead(awaited, need(*awaited));
        ASSERT_TRUE(ahead);
        if (!hurried) crowd();
        EXPECT_EQ(show(awaited), ahead);
        EXPECT_EQ(show(awaited), ahead);

        const auto twin = box();
        const auto drawnInItsFrame = show(twin);
        EXPECT_EQ(awaited->parts(), twin->parts()) << "each stripe is drawn once, by whichever thread comes first";
        EXPECT_GT(twin->parts(), 1);
        EXPECT_EQ(ahead->scale, drawnInItsFrame->scale);
        EXPECT_EQ(ahead->offset, drawnInItsFrame->offset);
        ASSERT_EQ(ahead->surface.byteSize(), drawnInItsFrame->surface.byteSize());
        EXPECT_EQ(std::memcmp(ahead->surface.pixels(), drawnInItsFrame->surface.pixels(), ahead->surface.byteSize()),
                  0);
    }

    const auto forgotten = box();
    const auto unused = cache.requestAhead(forgotten, need(*forgotten));
    wait(RasterCache::HOLD + 1s);
    crowd();
    EXPECT_NE(show(forgotten), unused);

    // Nor once the screen that it was held for will not come.
    const auto unwanted = box();
    const auto letGo = cache.requestAhead(unwanted, need(*unwanted));
    const std::size_t held = cache.byteSize();
    cache.letGoAhead(unwanted->id());
    EXPECT_EQ(cache.byteSize(), held - letGo->surface.byteSize());
    EXPECT_NE(show(unwanted), letGo);

    // Nor is more held than the budget.
    const auto huge = std::make_shared<CountedBox>(Rect{0, 0, 2800, 2800});
    EXPECT_FALSE(cache.requestAhead(huge, need(*huge)));
}

TEST_F(DrawingTest, WhatTheLastFrameShowedIsNotDroppedToMakeRoomForWhatTheNextOneAddsFirst) {
    RasterCache& cache = _engine.rasters;
    // Three of 12 MB, more than the budget holds together.
    std::vector<std::shared_ptr<CountedBox>> boxes;
    for (int i = 0; i < 3; ++i) boxes.push_back(std::make_shared<CountedBox>(Rect{0, 0, 1750, 1750}));
    const auto show = [&](const std::vector<std::size_t>& which) {
        for (const std::size_t i : which) cache.request(boxes[i], {.scale = {1, 1}, .visible = boxes[i]->bounds()});
        cache.finish(1);
    };
    show({0, 1});
    const int drawn = boxes[0]->parts() + boxes[1]->parts();
    // The newcomer is asked for first; the two after it were shown a frame ago and are shown again now.
    show({2, 0, 1});
    show({2, 0, 1});
    EXPECT_EQ(boxes[0]->parts() + boxes[1]->parts(), drawn);
}

TEST_F(DrawingTest, AClipDrawnAheadShowsTheVeryPixelsOfOneDrawnInItsFrameAndDrawsNothingThen) {
    // A close-up that runs off the screen, of which only the part in view is drawn; it shows on a frame to come, on
    // its way to its resting scale.
    const std::string body = R"svg(<rect width="40" height="40" fill="#08f"/>
        <g g:show="3" g:keys="3: scale=1.1"><g transform="translate(300 250) scale(3)"><circle cx="60" cy="60" r="100" fill="#f80"/>
        <text y="60" font-size="40" fill="#fff">Aa</text></g></g>)svg";
    const std::string attributes = R"(g:frames="3" g:stops="1 3" g:sounds="3:ding")";
    _stage.on<SoundEvent>([this](const SoundEvent& sound) { _log.emplace_back(sound.id); });
    enum class Ahead { NOT, ON_A_FRAME_TO_COME, OFF_THE_STAGE };
    // Something that every frame draws, so that none takes all it shows as new.
    box(_stage, {900, 0, 60, 60}, 0x00ff00);
    Renderer window(960, 640);
    window.render();
    std::vector<std::vector<std::uint32_t>> pictures;
    for (const Ahead ahead : {Ahead::NOT, Ahead::ON_A_FRAME_TO_COME, Ahead::OFF_THE_STAGE}) {
        SCOPED_TRACE(static_cast<int>(ahead));
        // Each from its own art, so that none finds the rasters of another.
        auto made = std::make_unique<Clip>(define(body, attributes));
        Clip* clip = made.get();
        if (ahead == Ahead::OFF_THE_STAGE) {
            clip->gotoAndStop(3);
            Renderer::drawAhead(*clip);
            _stage.adopt(std::move(made));
        } else {
            _stage.adopt(std::move(made)).visible = false;
            window.render();
            if (ahead == Ahead::ON_A_FRAME_TO_COME) Renderer::drawAhead(*clip, 3);
            EXPECT_EQ(clip->currentFrame(), 1);
            EXPECT_EQ(_log, Log{}) << "the frame to come is not shown";
            clip->visible = true;
            clip->gotoAndStop(3);
            _log.clear();
        }
        const std::size_t before = _engine.rasters.byteSize();
        window.render();
        if (ahead != Ahead::NOT) {
            EXPECT_EQ(_engine.rasters.byteSize(), before) << "nothing is left for its frame";
        }
        const auto* pixels = window.picture().pixels();
        pictures.emplace_back(pixels, pixels + window.picture().byteSize() / sizeof(std::uint32_t));
        EXPECT_EQ(window.picture().pixel(480, 635), 0xffff8800U);
        // Kept, so that the next one is not mistaken for it.
        clip->visible = false;
        frames(1);
    }
    EXPECT_EQ(pictures[1], pictures[0]);
    EXPECT_EQ(pictures[2], pictures[0]);
}

TEST_F(DrawingTest, RastersLastShownTogetherMakeRoomInTheOrderTheyWereMade) {
    // A graphic's id depends on which core made it first, so it must not decide what goes.
    struct Square final : Graphic {
        Rect bounds() const override { return {0, 0, 1024, 1024}; }
        void draw(const Canvas& /*canvas*/) const override {}
    };
    auto& cache = RasterCache::getInstance();
    const auto need = [](const auto& square) {
        return RasterCache::Need{.scale = {1, 1}, .visible = square->bounds()};
    };
    for (const bool madeBackwards : {false, true}) {
        SCOPED_TRACE(madeBackwards);
        // Eight of 4 MB, more than the budget holds, shown in one frame.
        std::vector<std::shared_ptr<const Graphic>> squares;
        for (int i = 0; i < 8; ++i) squares.push_back(std::make_shared<Square>());
        if (madeBackwards) std::ranges::reverse(squares);
        std::vector<std::shared_ptr<const Raster>> first;
        for (const auto& square : squares) first.push_back(cache.request(square, need(square)));
        cache.finish(1);

        const auto newcomer = std::make_shared<Square>();
        cache.request(newcomer, need(newcomer));
        cache.finish(1);
        for (std::size_t i = squares.size(); i-- > 3;)
            EXPECT_EQ(cache.request(squares[i], need(squares[i])), first[i]) << i;
        EXPECT_NE(cache.request(squares[0], need(squares[0])), first[0]);
        cache.finish(1);
    }
}

TEST_F(DrawingTest, AZoomDrawnAheadShowsOnEachFrameTheVeryPixelsOfOneDrawnInItsFrames) {
    // It comes in large and settles at rest, which is drawn ahead as well: on its way it must keep to the raster
    // that it came in with. Then it grows past two powers of two and holds still at the last.
    const std::string body = R"svg(<g transform="translate(480 320)"><g g:keys="1: scale=1.8; 6 cubicOut: scale=1;
        12: scale=1; 20 quadIn: scale=4"><circle r="40" fill="#f80"/><path d="M-30 -10h60" stroke="#08f"/></g></g>)svg";
    constexpr int FRAMES = 24;
    // Something else shows all along, as on a page, so that the zoom's first frame counts as one on its way.
    place(R"(<rect width="40" height="40" fill="#08f"/>)");
    Renderer window(960, 640);
    window.render();
    std::vector<std::vector<std::uint32_t>> pictures[2];
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead);
        // Each from its own art, so that none finds the rasters of another.
        auto& clip = _stage.add<Clip>(define(body, R"(g:frames="24" g:stops="1")"));
        clip.visible = false;
        window.render();
        if (ahead) {
            for (int frame = 1; frame <= FRAMES; ++frame) Renderer::drawAhead(clip, frame);
        }
        const std::size_t before = _engine.rasters.byteSize();
        clip.visible = true;
        for (int frame = 1; frame <= FRAMES; ++frame) {
            clip.gotoAndStop(frame);
            window.render();
            const auto* pixels = window.picture().pixels();
            pictures[ahead].emplace_back(pixels, pixels + window.picture().byteSize() / sizeof(std::uint32_t));
            frames(1);
        }
        if (ahead) {
            EXPECT_EQ(_engine.rasters.byteSize(), before) << "its frames found every raster drawn";
        }
        clip.remove();
        frames(1);
    }
    for (int frame = 0; frame < FRAMES; ++frame) EXPECT_TRUE(pictures[0][frame] == pictures[1][frame]) << frame + 1;
}

}  // namespace
}  // namespace glimmora
