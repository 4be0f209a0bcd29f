/*
 * Builds small scenes from SVG text and checks the whole way from file to screen: timelines and
 * scripts, touch and typing, pictures and text, and the painter that repaints only what changed.
 * Most tests open a scene, change its clips, let the scheduler run and compare what follows. The
 * painter tests set the pixels kept up from frame to frame against stage.capture(), which draws
 * the scene afresh. While things move a small difference is allowed, but once painter.restless()
 * is false the two must match bit for bit. Dropped clips wait for stage.sweep(), so handlers may
 * drop the clip they run on.
 */
#include "platform/stage/Stage.h"
#include "platform/Folders.h"
#include "platform/stage/ClipWalk.h"
#include "platform/stage/Painter.h"
#include "platform/stage/RasterCache.h"

#include <fstream>
#include <gmock/gmock.h>
#include <mutex>
#include <thread>

namespace dudezaru {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct OnStage : testing::Test {
    void write(const std::string& file, const std::string& content) const {
        std::ofstream(folder.path() / file) << "<svg>" << content << "</svg>";
    }
    // Each call overwrites the same file, so a test can open several scenes in turn. The release
    // has to come between writing and opening, or the art loaded before could be shown again.
    Clip& open(const std::string& content) {
        write("test.svg", content);
        art.release("");
        return stage.open("test.svg");
    }
    std::function<void()> note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    std::string pathAt(Point point) {
        // Where no clip takes the touch the stage gives null, which is turned into a word so that
        // lists of paths can hold it.
        const Clip* clip = stage.clipAt(point);
        return clip != nullptr ? clip->path() : "nothing";
    }
    Color colorAt(Point point) {
        // Captures a single pixel and drops its alpha. The point may lie outside the view.
        return stage.capture({point.x, point.y, 1, 1}).at(0, 0) & 0xFFFFFFU;
    }
    /// The most that a channel of `drawn` lies beyond those of the exact pixel and its neighbours
    /// in `region`: a part filtered twice is a little softer, but in its place and of its colours.
    int mostOffExactly(const Image& drawn, const Rect& region) {
        // Neighbours are read on all sides, so the region must keep one pixel away from the edges
        // of the view: {1, 1, 638, 958} is the largest that fits 640 by 960.
        const Image exact = stage.capture(stage.view());
        int most = 0;
        for (auto y = static_cast<int>(region.y); y < static_cast<int>(region.bottom()); ++y) {
            for (auto x = static_cast<int>(region.x); x < static_cast<int>(region.right()); ++x) {
                for (unsigned shift = 0; shift < 24; shift += 8) {
                    const auto channel = [shift](std::uint32_t pixel) {
                        return static_cast<int>(pixel >> shift & 0xFFU);
                    };
                    int low = 255;
                    int high = 0;
                    // The nine steps walk the 3 by 3 square around the pixel: 0 is up and to the
                    // left, 4 the pixel itself, 8 down and to the right.
                    for (int near = 0; near < 9; ++near) {
                        const int seen = channel(exact.at(x + near % 3 - 1, y + near / 3 - 1));
                        low = std::min(low, seen);
                        high = std::max(high, seen);
                    }
                    const int sample = channel(drawn.at(x, y));
                    // Counts only what lies outside the range. With neighbours from 100 to 120, a
                    // sample of 97 is off by 3 and one of 110 by nothing.
                    most = std::max({most, low - sample, sample - high});
                }
            }
        }
        return most;
    }

    // The order matters: the library reads from the folder, and the stage is built on the
    // scheduler and the library. They are destroyed the other way round, so nothing is left
    // pointing at what has gone.
    TemporaryFolder folder;
    Scheduler scheduler;
    ArtLibrary art{folder.path()};
    Stage stage{scheduler, art, {}};
    std::vector<std::string> notes;
};

TEST_F(OnStage, ChildrenLastOrAreMadeAfreshAndScriptsRunInOrder) {
    Clip& root = open(R"(<g data-name="kept"/>
        <g data-on="2"><g data-name="one"/><g data-name="two"/></g><g data-on="3"/>)");
    root["kept"].setX(7);
    // Runs while the frame is being set up. Its sibling must already exist by then, and x must be
    // 0 again although the last clip of this name was moved to 1.
    root.whenMade("one", [&](Clip& one) {
        notes.emplace_back(root.find("two") != nullptr && one.x() == 0 ? "fresh" : "wrong");
        one.setX(1);
        // Set two timeline frames ahead, while the clip lives for only one as the root plays on.
        // The step must go with the clip, so its note is missing from the list below.
        one.after(2 * kTimelineFrame, note("outlived its clip"));
    });
    root.onFrame(2, note("own"));

    // Going to the frame already shown does nothing, so the second 2 adds no notes. 99 is past the
    // end and is held to the last frame, 3.
    for (const int frame : {2, 2, 99}) {
        root.gotoAndStop(frame);
    }
    EXPECT_EQ(root.frame(), 3);
    // Playing on from 3 wraps round to 1 and passes 2, which makes its clips and runs its script a
    // second time. Back at 3, the script asks for -5, which is held to 1, and stops there.
    root.onFrame(3, [&] { root.gotoAndStop(-5); });
    root.play();
    scheduler.advance(1s);

    EXPECT_THAT(notes, ElementsAre("fresh", "own", "fresh", "own"));
    EXPECT_EQ(root.frame(), 1);
    EXPECT_EQ(root["kept"].x(), 7);
}

TEST_F(OnStage, KeyFramesMoveBetweenTimelineFramesAndLoopsOnTheirOwn) {
    Clip& root = open(R"(<g data-name="keyed" data-keys="1: x=0; 5: x=40"/>
                         <g data-name="looped" data-loop="0: y=0; 4: y=100"/>)");
    // The root stands still from frame 5 on, which must hold the keyed clip but not the looped
    // one.
    root.stopAt(5);
    root.play();
    scheduler.advance(1.5 * kTimelineFrame);
    // Values between frames are set by pose(), so it is called after an advance and before they
    // are read. One and a half frames after frame 1, at 10 a frame, x is 15.
    EXPECT_TRUE(stage.pose());
    EXPECT_DOUBLE_EQ(root["keyed"].x(), 15);
    scheduler.advance(8 * kTimelineFrame);
    stage.pose();
    EXPECT_DOUBLE_EQ(root["keyed"].x(), 40);
    // The loop is four frames long and gains 25 a frame. After 9.5 frames in all it is 1.5 frames
    // into its third round: 37.5.
    EXPECT_DOUBLE_EQ(root["looped"].y(), 37.5);
}

TEST_F(OnStage, PicturesAreForeseenWhereTheKeyFramesPlaceThemOnTheFirstFrame) {
    Clip& root = open(R"svg(<g data-keys="1: x=10 scale=.5; 9: x=90 scale=2" transform="scale(3)">
                              <rect width="10" height="10"/>
                            </g>)svg");
    // Halfway between the keys, at frame 5, x is (10 + 90) / 2 = 50 and the scale (0.5 + 2) / 2 =
    // 1.25. The scale of 3 in the transform must not show, as the keys set their own.
    for (const auto& [first, x, scale] :
         {std::tuple{1, 10.0, 0.5}, {5, 50.0, 1.25}, {9, 90.0, 2.0}}) {
        const DisplayList list = ClipWalk::foresee(root, first, 9, Matrix{});
        ASSERT_EQ(list.size(), 1);
        EXPECT_DOUBLE_EQ(list[0].matrix.tx, x) << "from frame " << first;
        EXPECT_DOUBLE_EQ(list[0].matrix.a, scale) << "from frame " << first;
        EXPECT_DOUBLE_EQ(list[0].matrix.d, scale) << "from frame " << first;
    }
}

TEST_F(OnStage, FaultsNameTheFileAndThePath) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<g data-name="a"><g data-name="b" data-keys="1 wobbly: x=1"/></g>)", "a.b"},
        {R"(<g data-name="a"><use href="#lost"/></g>)", "lost"},
        {"<g data-name='a' transform='skewX(9)'/>", "skewX"},
        {"<filter/>", "filter"},
        {"<g>", "mismatch"},
    };
    for (const auto& [content, clue] : cases) {
        // The lambda captures this reference, as not every compiler lets it capture a structured
        // binding.
        const std::string& faulty = content;
        EXPECT_THAT([&] { open(faulty); },
                    ThrowsMessage<ArtError>(AllOf(HasSubstr("test.svg"), HasSubstr(clue))));
    }
    // The message names the first clip on the path that is missing, not the whole path asked for.
    EXPECT_THAT([&] { open(R"(<g data-name="a"/>)")["a.b.c"]; },
                ThrowsMessage<ArtError>(HasSubstr("test.svg: no clip a.b")));
}

TEST_F(OnStage, TouchGoesToTheTopmostShapeThatTakesIt) {
    open(R"svg(<rect data-name="back" width="600" height="100"/>
        <circle data-name="round" cx="50" cy="50" r="50" opacity="0"/>
        <rect data-name="hidden" x="100" width="100" height="100" data-hidden=""/>
        <g data-name="veil" data-through=""><rect x="200" width="200" height="100"/>
          <rect data-name="button" x="300" width="100" height="100" data-solid=""/></g>
        <g data-name="area"><rect x="400" width="100" height="100" fill="none" data-hit=""/></g>
        <g data-name="window"><rect x="500" width="50" height="100" data-mask=""/>
          <rect x="500" width="100" height="100"/></g>)svg");
    std::vector<std::string> paths;
    // At x = 4 the point lies in the square around the circle but outside the circle itself, so
    // the back takes it. At 50 the circle takes it though it is fully transparent.
    for (const double x : {4, 50, 150, 250, 350, 450, 525, 575, 620}) {
        paths.push_back(pathAt({x, 6}));
    }
    // A hidden shape and the plain part of the veil let the touch through, but the solid button in
    // the veil does not. An unnamed shape answers with the path of its parent, as in the area and
    // the window. At 575 the window's mask has cut the shape away.
    EXPECT_THAT(paths, ElementsAre("back", "round", "back", "back", "veil.button", "area", "window",
                                   "back", "nothing"));
}

TEST_F(OnStage, EventsRiseThoughAHandlerDropsItsOwnClip) {
    Clip& root = open(R"(<g data-name="button" data-length="2">
        <rect data-name="up" data-on="1" width="99" height="99"/>
        <rect data-on="2" width="99" height="99"/></g>)");
    // Moving the button to frame 2 drops the very clip whose handler is running. The press must
    // still rise to the button and then to the stage.
    root["button.up"].onPress([&] {
        root["button"].gotoAndStop(2);
        notes.emplace_back("up");
    });
    root["button"].onPress(note("button"));
    root["button"].onTap(note("tap"));
    stage.touch.pressed.connect(note("stage"));
    stage.touch.released.connect(note("released"));

    stage.touch.press({10, 10});
    // Clears away the dropped clip while the finger is still down, so the release has to manage
    // without it. The tap comes from the button, after the stage has told of the release.
    stage.sweep();
    stage.touch.release();
    EXPECT_THAT(notes, ElementsAre("up", "button", "stage", "released", "tap"));

    notes.clear();
    stage.touch.press({10, 10});
    // Lifting the finger away from the button is a release but no tap. The first note is now the
    // button's own, as frame 2 has no clip named up.
    stage.touch.move({-300, 10});
    stage.touch.release();
    EXPECT_THAT(notes, ElementsAre("button", "stage", "released"));
}

TEST_F(OnStage, ASwipeComesOnceBeforeTheReleaseAndADragKeepsItsClip) {
    Clip& root = open(R"(<rect data-name="wall" width="640" height="960"/>
        <rect data-name="soap" width="50" height="50"/>
        <rect data-name="bar" y="500" width="640" height="100"/>)");
    root["wall"].onSwipe(
        [&](Direction way) { notes.emplace_back(way == Direction::Left ? "left" : "other"); });
    root["wall"].onTap(note("tap"));
    stage.touch.press({300, 300});
    // The first move is too short to count as a swipe, and going further must not give a second.
    // The release then adds no tap either.
    for (const double x : {290, 250, 150}) {
        stage.touch.move({x, 305});
    }
    EXPECT_THAT(notes, ElementsAre("left"));
    stage.touch.release();

    Clip& soap = root["soap"];
    soap.onPress([&] { stage.touch.startDrag(soap); });
    soap.onRelease(note("let go"));
    stage.touch.press({10, 20});
    // The soap moves by as much as the finger, (100, 530), and keeps its grip. The release goes to
    // it even though the bar, drawn above it, now lies under the finger.
    stage.touch.move({110, 550});
    stage.touch.release();
    EXPECT_EQ(soap.position(), (Point{100, 530}));
    EXPECT_THAT(notes, ElementsAre("left", "let go"));
}

TEST_F(OnStage, ScreensOfOtherShapesShowMoreWhereTheAnchorSays) {
    // A narrow screen of 500 by 1000 keeps the full width of 640 and shows 640 * 1000 / 500 = 1280
    // in height. The extra 320 goes above for Bottom, and half above, half below for Left. A wide
    // one keeps the height of 960 and shows 960 * 768 / 1024 = 720 in width.
    const std::vector<std::tuple<ScreenSize, Anchor, Rect>> cases{
        {{640, 960}, Anchor::Bottom, {0, 0, 640, 960}},
        {{500, 1000}, Anchor::Bottom, {0, -320, 640, 1280}},
        {{500, 1000}, Anchor::Left, {0, -160, 640, 1280}},
        {{768, 1024}, Anchor::Centre, {-40, 0, 720, 960}},
        {{768, 1024}, Anchor::Left, {0, 0, 720, 960}},
    };
    for (const auto& [screen, anchor, view] : cases) {
        Stage other(scheduler, art, screen);
        other.setAnchor(anchor);
        EXPECT_EQ(other.view(), view);
        EXPECT_EQ(other.extraHeight(), view.height - 960);
    }
}

TEST_F(OnStage, PicturesTakeSwatchesTintsMasksAndPerspective) {
    write("kit.svg", R"(<rect id="tile" width="100" height="100"/>)");
    Clip& root = open(R"svg(<g data-name="body" fill="currentColor">
          <g data-name="swatch" data-palette="#F00 #0000FF"/><use href="kit.svg#tile"/></g>
        <g transform="translate(100)"><circle data-mask="" cx="50" cy="50" r="50"/>
          <use href="kit.svg#tile" fill="#0F0"/></g>
        <rect x="-99" y="-99" width="50" height="50" opacity=".6"/>
        <rect data-name="door" transform="translate(320 480)" y="-99" width="200" height="198"/>)svg");
    EXPECT_EQ(colorAt({50, 50}), 0xFF0000);
    // The second frame of the swatch is blue, and everything in the body that is filled with
    // currentColor follows it. A brightness of 0.6 then takes red and green 0.6 of the way from 0
    // to 255, which is 0x99.
    root["body.swatch"].gotoAndStop(2);
    root["body"].setBrightness(0.6);
    EXPECT_EQ(colorAt({50, 50}), 0x9999FF);
    EXPECT_EQ(colorAt({150, 50}), 0x00FF00);
    // This corner of the tile is outside the circle that masks it, so the white behind it shows.
    EXPECT_EQ(colorAt({104, 4}), 0xFFFFFF);
    // Black at an opacity of 0.6 leaves 0.4 of the white: 102, or 0x66. The spot is above and to
    // the left of the view, where a capture must work as well.
    EXPECT_EQ(colorAt({-70, -70}), 0x666666);

    // The free edge swings toward the viewer and so grows taller.
    root["door"].set(Prop::RotationY, 60);
    // The door at rest reaches 99 above its middle at y = 480. This point is 135 above it and is
    // black only because the free edge has grown; at the hinge the same height is white. At x =
    // 490 the turned door has already ended.
    EXPECT_EQ(colorAt({465, 345}), 0);
    EXPECT_EQ(colorAt({325, 345}), 0xFFFFFF);
    EXPECT_EQ(colorAt({490, 480}), 0xFFFFFF);
}

TEST_F(OnStage, TextFitsItsPlaceAndTypingGoesToTheFieldOnShow) {
    art.setTypography({.language = "ja"});
    Clip& root = open(R"(<g font-size="40">
        <text data-name="line" data-width="100" data-ja="あそぶ">Play</text>
        <text data-name="box" data-box="200 90"/><text data-name="name" data-input=""/>
        <text data-name="unseen" data-input="" data-hidden=""/></g>)");
    EXPECT_EQ(root["line"].text(), "あそぶ");
    root["line"].setText("<b>WWWWWWWW ЖЖЖ 한글");
    root["box"].setText("Far more words than such a small box could ever hold at their full size");
    // The line is made to fit its width of 100, whatever scripts it mixes, with a little room for
    // how fonts differ.
    EXPECT_NEAR(root["line"].bounds().width, 98, 3);
    // The box is centred on y = 0 and 90 high, so the text may reach from -45 to 45, and the test
    // allows 2 more. It must also use the height it has, not shrink to one small line.
    EXPECT_TRUE((Rect{0, -47, 201, 94}).covers(root["box"].bounds()));
    EXPECT_GT(root["box"].bounds().height, 50);

    // The filter sees the whole text of the field and cuts it to seven bytes, not letters. The
    // text below is 1 + 1 + 2 + 3 = 7 bytes long and just fits.
    root["name"].setInputFilter(
        [](std::string_view text) { return std::string(text.substr(0, 7)); });
    stage.typing.insert("Zoë日");
    // An eighth byte is cut off again, so this changes nothing. The erase then takes the last
    // letter with all of its three bytes. The hidden field gets none of the typing.
    stage.typing.insert("x");
    stage.typing.eraseLast();
    EXPECT_EQ(root["name"].text(), "Zoë");
}

TEST_F(OnStage, ThePainterRepaintsOnlyWhatChangedAndEndsUpExact) {
    Clip& root = open(R"svg(<rect width="640" height="960" fill="#FC9"/>
        <g data-name="ball" transform="translate(100 100)"><circle r="30" fill="#F00"/></g>
        <rect data-name="cover" x="-9" y="-9" width="700" height="999" data-hidden=""/>)svg");
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    painter.paint();
    // With nothing changed since the last frame there is nothing to repaint.
    EXPECT_THAT(painter.paint(), IsEmpty());

    Clip& ball = root["ball"];
    ball.setX(110);
    // The part holds the ball where it was and where it is now: from 70 to 130 before and from 80
    // to 140 after, at the same height.
    EXPECT_THAT(painter.paint(), ElementsAre(Rect{70, 70, 70, 60}));

    // Each kind of change gets a frame of its own, so that leftovers from one would show in the
    // final comparison.
    for (const Prop prop : {Prop::Scale, Prop::Rotation, Prop::Tint, Prop::Alpha, Prop::Y}) {
        ball.set(prop, 0.7);
        painter.paint();
    }
    // What moved of late is drawn finely once it has rested for a few frames.
    for (int frame = 0; frame < 10 && painter.restless(); ++frame) {
        painter.paint();
    }
    EXPECT_FALSE(painter.restless());
    EXPECT_TRUE(pixels.pixels == stage.capture(stage.view()).pixels);

    root["cover"].show();
    // The cover takes a frame to appear. After that it hides the ball completely, so a move
    // beneath it must cost no painting at all.
    painter.paint();
    ball.setY(300);
    EXPECT_THAT(painter.paint(), IsEmpty());
}

TEST_F(OnStage, WhatChangesUnderAFadingVeilIsPaintedExactly) {
    Clip& root = open(R"svg(<rect width="640" height="960" fill="#FC9"/>
        <g data-name="ball" transform="translate(100 100)"><circle r="30" fill="#F00"/></g>
        <g data-name="veil"><rect x="-9" y="-9" width="700" height="999" fill="#FFF"/></g>
        <g data-name="dot" transform="translate(300 500)" data-hidden=""><circle r="9"/></g>)svg");
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    painter.paint();
    Clip& ball = root["ball"];
    Clip& veil = root["veil"];
    // The veil fades from 12/13 to 1/13 and is never quite opaque nor quite gone, so what lies
    // under it counts in every frame.
    for (int frame = 1; frame <= 12; ++frame) {
        veil.setAlpha(1 - frame / 13.0);
        // The ball moves on whole pixels, and so is drawn as at rest; halfway it holds still while
        // only the veil fades, and the dot over the veil shows for a while.
        ball.setX(frame < 5 || frame > 8 ? 100 + frame * 3 : ball.x());
        root["dot"].setVisible(frame == 9 || frame == 10);
        EXPECT_FALSE(painter.paint().empty());
        EXPECT_TRUE(pixels.pixels == stage.capture(stage.view()).pixels) << frame;
    }
    // What was covered has to be right when the veil goes: the ball at 136, and no dot, which was
    // last shown in frame 10.
    veil.hide();
    painter.paint();
    EXPECT_TRUE(pixels.pixels == stage.capture(stage.view()).pixels);
}

TEST_F(OnStage, ATurningPictureIsDrawnAlikeWhileItTurnsAndExactlyOnceItRests) {
    Clip& root = open(R"svg(<rect width="640" height="960" fill="#FC9"/>
        <g data-name="card" transform="translate(200 300)">
          <rect x="-60" y="-40" width="120" height="80" fill="#36C"/>
          <circle r="30" fill="#F00" opacity=".5"/></g>)svg");
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    painter.paint();
    // Compares pixel by pixel without looking at neighbours, which is stricter than
    // mostOffExactly(). The picture is filtered only once here, so its edges should not soften.
    const auto mostOff = [&] {
        const Image exact = stage.capture(stage.view());
        int most = 0;
        for (std::size_t at = 0; at < exact.pixels.size(); ++at) {
            for (unsigned shift = 0; shift < 24; shift += 8) {
                most =
                    std::max(most, std::abs(static_cast<int>(pixels.pixels[at] >> shift & 0xFFU) -
                                            static_cast<int>(exact.pixels[at] >> shift & 0xFFU)));
            }
        }
        return most;
    };

    Clip& card = root["card"];
    for (int frame = 1; frame <= 6; ++frame) {
        card.setRotation(frame * 7.3);
        EXPECT_FALSE(painter.paint().empty());
        EXPECT_LE(mostOff(), 4) << frame;
    }
    // At rest it is painted once more, as a photo shows it, and then no more.
    std::vector<Rect> painted;
    // Waits for the first frame that paints anything, for ten frames at most, so that a painter
    // that never does fails the test instead of hanging it.
    for (int frame = 0; frame < 10 && painted.empty(); ++frame) {
        painted = painter.paint();
    }
    ASSERT_EQ(painted.size(), 1);
    EXPECT_TRUE(painted[0].covers(card.bounds()));
    EXPECT_FALSE(painter.restless());
    EXPECT_TRUE(pixels.pixels == stage.capture(stage.view()).pixels);
    // One fine repaint settles the picture; another would be wasted work on a still scene.
    EXPECT_THAT(painter.paint(), IsEmpty());
}

TEST_F(OnStage, AFigureWhosePartsTurnTogetherIsDrawnAlikeWhileItTurnsAndExactlyOnceItRests) {
    // A body and what sits on it: a cheek off the body's pixels, a tinted group with nothing in
    // it, an outline, and an arm turned on its own. It turns as a whole, then the arm waves.
    Clip& root = open(R"svg(<rect width="640" height="960" fill="#FC9"/>
        <g data-name="pet" transform="translate(300.4 420.2)">
          <g data-name="body"><ellipse rx="90" ry="110" fill="#7C4"/></g>
          <g data-name="cheek" transform="translate(-41.37 12.61)">
            <circle r="14" fill="#F36" opacity=".6"/></g>
          <g data-name="nothing"/>
          <g data-name="outline"><ellipse rx="90" ry="110" fill="none" stroke="#222"
            stroke-width="5"/></g>
          <g data-name="arm" transform="translate(82 10) rotate(25)">
            <rect y="-8" width="60" height="16" rx="8" fill="#396"/></g></g>)svg");
    Clip& pet = root["pet"];
    // An empty group has no extent, so its tint must neither paint anything nor keep its siblings
    // from being drawn together.
    pet["nothing"].setTint(0xFF0000, 0.5);
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    painter.paint();
    // The region has room for the body and for the arm at its full reach, as the figure turns and
    // drifts to the right.
    const auto mostOff = [&] { return mostOffExactly(pixels, {140, 260, 340, 340}); };

    for (int frame = 1; frame <= 24; ++frame) {
        pet.setRotation(frame * 2.3);
        pet.setX(300.4 + frame * 0.7);
        // Up to frame 16 the arm turns only with the figure. From then on it also gains 3 degrees
        // a frame on its own, so what was drawn as one with the body has to come apart without a
        // visible jump.
        if (frame > 16) {
            pet["arm"].setRotation(25 + frame * 3);
        }
        EXPECT_FALSE(painter.paint().empty());
        EXPECT_LE(mostOff(), 4) << frame;
    }
    std::vector<Rect> painted;
    for (int frame = 0; frame < 10 && painted.empty(); ++frame) {
        painted = painter.paint();
    }
    EXPECT_FALSE(painter.restless());
    EXPECT_TRUE(pixels.pixels == stage.capture(stage.view()).pixels);
}

TEST_F(OnStage, ALandscapeThatZoomsAndWashesToWhiteIsDrawnAlikeAndExactlyOnceItRests) {
    // A striped meadow, a door with an outline and a translucent pane, tinted together while they
    // grow about the door, seen through a window.
    Clip& root = open(R"svg(<rect width="640" height="960" fill="#6CF"/>
        <g><rect data-mask="" x="170" y="300" width="300" height="400"/>
          <g data-name="land" transform="translate(320 600)">
            <rect x="-700" y="-200" width="1400" height="900" fill="#7C4"/>
            <path d="M-700-200h100v900h-100zM-300-200h60v900h-60zM140-200h80v900h-80z" fill="#396"/>
            <g data-name="door"><rect x="-20" y="-35" width="40" height="55" rx="15" fill="#85E"
              stroke="#222" stroke-width="3"/></g>
            <g data-name="pane"><circle cy="-10" r="8" fill="#FF0" opacity=".6"/></g></g></g>)svg");
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    painter.paint();
    Clip& land = root["land"];
    // By the last frame the land has grown to 3.5 times its size, risen by 40 and gone 0.9 of the
    // way to white. All three change at once, so no picture from the frame before can be used as
    // it was.
    for (int frame = 1; frame <= 10; ++frame) {
        land.setScale(1 + frame * 0.25);
        land.setY(600 - frame * 4);
        land.setBrightness(frame * 0.09);
        EXPECT_FALSE(painter.paint().empty());
        // The region is the window with 4 pixels added on each side, so colour that leaks past the
        // mask is caught as well.
        EXPECT_LE(mostOffExactly(pixels, {166, 296, 308, 408}), 4) << frame;
    }
    for (int frame = 0; frame < 10 && painter.restless(); ++frame) {
        painter.paint();
    }
    EXPECT_FALSE(painter.restless());
    EXPECT_TRUE(pixels.pixels == stage.capture(stage.view()).pixels);
}

TEST_F(OnStage, AZoomDrawsFewStandInsInAFrameAndAllSharpOnceItRests) {
    std::string crowd;
    // Twenty dots in five columns and four rows, 50 apart and centred on the crowd, which
    // therefore grows evenly in all directions.
    for (int dot = 0; dot < 20; ++dot) {
        crowd += "<g data-name='d" + std::to_string(dot) + "' transform='translate(" +
                 std::to_string(dot % 5 * 50 - 100) + " " + std::to_string(dot / 5 * 50 - 75) +
                 ")'><circle r='20' fill='#F36'/></g>";
    }
    Clip& root = open("<g data-name='crowd' transform='translate(320 480)'>" + crowd + "</g>");
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    painter.paint();
    // A share of a screen, and one dot drawn at four times its size.
    constexpr std::size_t kMostInAFrame = 640 * 960 * 4 / 20 + 164 * 164 * 4;
    Clip& crowdClip = root["crowd"];
    for (int frame = 1; frame <= 12; ++frame) {
        // A frame may add 122,880 + 107,584 = 230,464 bytes to the cache. Drawing all twenty dots
        // afresh at four times their size would take 2,151,680, so that work has to be spread over
        // frames.
        const std::size_t before = painter.cache().bytes();
        crowdClip.setScale(1 + frame * 0.25);
        painter.paint();
        EXPECT_LE(painter.cache().bytes(), before + kMostInAFrame) << frame;
    }
    // The sharp pictures also come a few at a time, so the wait is longer here than in the other
    // tests.
    for (int frame = 0; frame < 20 && painter.restless(); ++frame) {
        painter.paint();
    }
    EXPECT_FALSE(painter.restless());
    EXPECT_TRUE(pixels.pixels == stage.capture(stage.view()).pixels);
}

TEST_F(OnStage, AFigureTurningAsOneIsFilteredAsOneLayerSoonWhateverElseMoves) {
    // A body, a cheek on it and an outline turn together, and are filtered once a frame as one
    // layer once they have for a tenth of a second; the face bobs on the body, holding still for
    // up to three frames at a time, and stays out. Two squares that slide far from the figure
    // part each frame's repaint in three, which neither hastens nor hinders the joining.
    std::vector<int> joinedAt;
    // Both passes use the same figure, with a new scene and a new painter, so nothing learned in
    // the first can speed up the second.
    for (const bool others : {false, true}) {
        SCOPED_TRACE(others ? "with the squares" : "alone");
        Clip& root = open(R"svg(<rect width="640" height="960" fill="#FC9"/>
            <g data-name="pet" transform="translate(300.4 420.2)">
              <g data-name="body"><ellipse rx="90" ry="110" fill="#7C4"/></g>
              <g data-name="cheek" transform="translate(-41.37 12.61)">
                <circle r="14" fill="#F36" opacity=".6"/></g>
              <g data-name="face"><circle r="16" fill="#FFF"/></g>
              <g data-name="outline"><ellipse rx="90" ry="110" fill="none" stroke="#222"
                stroke-width="5"/></g></g>
            <g data-name="one" transform="translate(40 40)"><rect width="20" height="20"/></g>
            <g data-name="other" transform="translate(560 900)"><rect width="20" height="20"/></g>
            )svg");
        Clip& pet = root["pet"];
        Image pixels(640, 960);
        Painter painter(stage, Canvas::over(pixels));
        painter.paint();
        int joined = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            pet.setRotation(frame * 2.3);
            // The whole-number division makes the face change place every third frame: at 0 in
            // frames 1 and 2, at 4 in frames 3 to 5, then at 0 again. Holding still that briefly
            // must not count as belonging to the body.
            pet["face"].setY(4.0 * (frame / 3 % 2));
            if (others) {
                root["one"].setX(40 + frame);
                root["other"].setX(560 - frame);
            }
            // With the squares there are three separate parts, one for the figure and one for each
            // square; without them there is one.
            EXPECT_EQ(painter.paint().size(), others ? 3 : 1) << frame;
            // Each of the four by itself, or the layer and the face.
            const std::size_t filtered = painter.filteredStraight();
            // The count belongs to the frame just painted. Four is allowed until the first frame
            // with fewer; from then on it must be two, so a layer that falls apart again is
            // caught.
            EXPECT_EQ(filtered, joined > 0 || filtered < 4 ? 2 : 4) << frame;
            joined = joined == 0 && filtered < 4 ? frame : joined;
        }
        joinedAt.push_back(joined);
    }
    // The figure joins in the same frame whether or not something else moves: after six frames of
    // turning as one, in the seventh.
    EXPECT_THAT(joinedAt, ElementsAre(7, 7));
}

TEST_F(OnStage, ManyFiguresTurningAtOnceDrawEachOfTheirLayersOnceAndKeepThem) {
    // A flock of figures, each a body with a cheek and an outline on it, turn together over the
    // whole screen, which each frame repaints in many parts. Each figure joins a layer of its own
    // at its 7th frame, which is drawn then and kept while the figure turns as one.
    constexpr int kFigures = 24;
    std::string flock = R"(<rect width="640" height="960" fill="#FC9"/>)";
    for (int figure = 0; figure < kFigures; ++figure) {
        // Each of its own size, and so of its own rasters.
        const std::string ellipse = "<ellipse rx='" + std::to_string(30 + figure) + "' ry='" +
                                    std::to_string(40 + figure) + "' ";
        // Four columns and six rows, 160 apart. The largest ellipse reaches 63 from its middle,
        // plus half its outline, so no figure touches the next and each can have a layer to
        // itself.
        flock += "<g data-name='f" + std::to_string(figure) + "' transform='translate(" +
                 std::to_string(80 + figure % 4 * 160) + ".4 " +
                 std::to_string(80 + figure / 4 * 160) + ".2)'><g data-name='body'>" + ellipse +
                 "fill='#7C4'/></g><g data-name='cheek' transform='translate(-17.3 5.6)'>"
                 "<circle r='9' fill='#F36'/></g><g data-name='outline'>" +
                 ellipse + "fill='none' stroke='#222' stroke-width='3'/></g></g>";
    }
    Clip& root = open(flock);
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    painter.paint();
    for (int frame = 1; frame <= 20; ++frame) {
        for (int figure = 0; figure < kFigures; ++figure) {
            // The figures start at different angles but turn at the same pace, so no layer can
            // serve for two of them.
            root["f" + std::to_string(figure)].setRotation(frame * 2.3 + figure);
        }
        EXPECT_GT(painter.paint().size(), 1) << frame;
        // All 24 layers are drawn in one frame, once each, although the repaint is split into many
        // parts. Drawing a layer again for every part it touches would raise the count.
        EXPECT_EQ(painter.layersDrawn(), frame == 7 ? kFigures : 0) << frame;
    }
    EXPECT_LE(mostOffExactly(pixels, {1, 1, 638, 958}), 4);
}

TEST_F(OnStage, AFigureTurningAsOneStaysRightWhilePicturesComeBeforeItAndAVeilFadesOverIt) {
    // The layer names the figure's pictures by their place in the frame: a dot shown before them
    // moves them on, and under the veil the layer is drawn into the screen kept beneath it.
    Clip& root = open(R"svg(<rect width="640" height="960" fill="#FC9"/>
        <g data-name="dot" transform="translate(60 60)" data-hidden=""><circle r="20"/></g>
        <g data-name="pet" transform="translate(300.4 420.2)">
          <g data-name="body"><ellipse rx="90" ry="110" fill="#7C4"/></g>
          <g data-name="cheek" transform="translate(-41.37 12.61)">
            <circle r="14" fill="#F36" opacity=".6"/></g>
          <g data-name="outline"><ellipse rx="90" ry="110" fill="none" stroke="#222"
            stroke-width="5"/></g></g>
        <g data-name="veil" data-hidden=""><rect x="-9" y="-9" width="700" height="999"
          fill="#FFF"/></g>)svg");
    Clip& pet = root["pet"];
    Clip& veil = root["veil"];
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    painter.paint();
    // The dot comes and goes in turns of four frames. It leaves in frame 8, just after the layer
    // is made, and so shifts the places of the figure's pictures while the layer is in use.
    for (int frame = 1; frame <= 30; ++frame) {
        pet.setRotation(frame * 2.3);
        root["dot"].setVisible(frame % 8 >= 4);
        veil.setVisible(frame >= 12 && frame <= 26);
        // Over the frames in which the veil is visible, 12 to 26, this goes from 0.9 down to 0.2,
        // so the figure shows through all the while.
        veil.setAlpha(0.9 - (frame - 12) * 0.05);
        EXPECT_FALSE(painter.paint().empty());
        EXPECT_LE(mostOffExactly(pixels, {1, 1, 638, 958}), 4) << frame;
        // Drawn once as it joins, then kept and filtered as one.
        EXPECT_EQ(painter.layersDrawn(), frame == 7 ? 1 : 0) << frame;
        // The three pictures of the figure are filtered one by one until they join, and as one
        // afterwards. The dot stands still and does not count.
        EXPECT_EQ(painter.filteredStraight(), frame < 7 ? 3 : 1) << frame;
    }
}

TEST_F(OnStage, PicturesDrawnAheadAreReadiedForTouchesOnTheOtherThread) {
    // Readying a large picture for touches takes a frame or more; the first touch on a room or a
    // page must not wait for it.
    struct Readied final : Picture {
        Rect bounds() const override { return {0, 0, 10, 10}; }
        void draw(cairo_t* /*cr*/, Color /*current*/) const override {}
        // Called through a const pointer on another thread, so what it notes down is mutable and
        // guarded by the lock.
        void prepareContains() const override {
            const std::lock_guard lock(mutex);
            threads.push_back(std::this_thread::get_id());
        }
        mutable std::mutex mutex;
        mutable std::vector<std::thread::id> threads;
    };
    const auto picture = std::make_shared<const Readied>();
    RasterCache cache({0, 0, 640, 960}, 1);
    cache.prepare({PaintStep{.picture = picture}});
    // The work runs in the background, so the test gives way until it is done; looking at the list
    // sooner could find it empty.
    while (cache.preparing()) {
        std::this_thread::yield();
    }
    const std::lock_guard lock(picture->mutex);
    // One step must lead to one call. The size is checked first because the next line reads the
    // first entry.
    ASSERT_EQ(picture->threads.size(), 1);
    EXPECT_NE(picture->threads[0], std::this_thread::get_id());
}

TEST_F(OnStage, AnOutlineOverAFaceThatMovesOnATurningBodyStaysOverItWhereTheyMeet) {
    // The face slides on the body in every frame, and so is no part of the body's layer; the
    // outline drawn after it may be, as long as it leaves the face clear.
    Clip& root = open(R"svg(<rect width="640" height="960" fill="#FC9"/>
        <g data-name="pet" transform="translate(300.4 420.2)">
          <g data-name="body"><ellipse rx="90" ry="110" fill="#7C4"/></g>
          <g data-name="face"><circle r="16" fill="#FFF"/></g>
          <g data-name="outline"><ellipse rx="90" ry="110" fill="none" stroke="#222"
            stroke-width="5"/></g></g>)svg");
    Clip& pet = root["pet"];
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    painter.paint();
    // Within the ring at first, then across it.
    for (int frame = 1; frame <= 36; ++frame) {
        pet.setRotation(frame * 2.3);
        pet.setX(300.4 + frame * 0.7);
        // The face slides 3.1 a frame along the body's axis. The ring's inner edge is at 87.5 and
        // the face has a radius of 16, so they first meet at about frame 24, and by frame 36 the
        // face has passed through. While they meet, the outline has to be drawn over the face and
        // so cannot be part of a layer beneath it.
        pet["face"].setX(frame * 3.1);
        EXPECT_FALSE(painter.paint().empty());
        EXPECT_LE(mostOffExactly(pixels, {160, 260, 340, 340}), 4) << frame;
    }
    std::vector<Rect> painted;
    for (int frame = 0; frame < 10 && painted.empty(); ++frame) {
        painted = painter.paint();
    }
    EXPECT_FALSE(painter.restless());
    EXPECT_TRUE(pixels.pixels == stage.capture(stage.view()).pixels);
}

TEST_F(OnStage, TheCacheKeepsItsBoundAndFreesReleasedArt) {
    std::string pages;
    // Each page fills the screen and is shown on a frame of its own. At four bytes a pixel one
    // takes 2,457,600 bytes, so thirty of them put the bound of the cache to the test.
    for (int page = 1; page <= 30; ++page) {
        pages += "<rect width='640' height='960' data-on='" + std::to_string(page) + "'/>";
    }
    write("book.svg", pages);
    Clip& book = open("").add("book.svg");
    Image pixels(640, 960);
    Painter painter(stage, Canvas::over(pixels));
    for (int page = 1; page <= 30; ++page) {
        book.gotoAndStop(page);
        painter.paint();
        // Checked after every page, as the cache must make room while it is in use and not only at
        // the end.
        EXPECT_LE(painter.cache().bytes(), painter.cache().limit());
    }

    // First the clip that shows the book goes, then its art, and the sweep clears away what was
    // dropped. The next paint is where the cache lets go of pictures whose art is gone, so its
    // size is read only after that.
    book.remove();
    art.release("book");
    stage.sweep();
    painter.paint();
    EXPECT_EQ(painter.cache().bytes(), 0);
}

} // namespace
} // namespace dudezaru
