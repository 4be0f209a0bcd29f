// dudezaru-art: draws an art file as the game does, alone or as a contact sheet.

#include "platform/Program.h"
#include "platform/stage/ArtSyntax.h"
#include "platform/stage/Cairo.h"
#include "platform/stage/ClipWalk.h"
#include "platform/stage/Painter.h"
#include "platform/stage/Stage.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <pugixml.hpp>

namespace dudezaru {
namespace {

constexpr Color kPaper = 0xE9E4F0;

// The values given here hold for whatever the command line leaves out. An empty view means the
// file's own viewBox, an empty sheet a single picture, and 0 columns a number worked out from the
// cells.
struct Options {
    std::filesystem::path folder = "assets/art";
    std::string file;
    std::string output = "art.png";
    std::string view;
    std::string language = "en";
    double scale = 1;
    double time = 0;
    std::vector<std::string> set;
    std::vector<std::string> show;
    std::vector<std::string> hide;
    std::string sheet;
    int columns = 0;
    bool check = false;
};

/// One art file on a stage of its own.
class Easel {
public:
    Easel(const Options& options, const std::string& file) : art_(options.folder) {
        art_.setTypography({.language = options.language});
        stage.open(file);
    }

    Clip& at(const std::string& path) const {
        return path == "." ? stage.root() : stage.root()[path];
    }

    /// `paths` are parted by commas.
    void setFrame(const std::string& paths, int frame) const {
        for (const std::string& path : CLI::detail::split(paths, ',')) {
            at(path).gotoAndStop(frame);
        }
    }

    // The scheduler and the library are declared before the stage, because members are built in
    // that order and destroyed in reverse: the stage is made from both and must go first.
    Scheduler scheduler;

private:
    ArtLibrary art_;

public:
    Stage stage{scheduler, art_, {}};
};

// Splits at the first '=', so "a=b=3" gives "a" and "b=3". Text without one throws.
std::pair<std::string, std::string> assignment(const std::string& text) {
    const auto mark = text.find('=');
    if (mark == std::string::npos) {
        throw std::invalid_argument("no '=' in " + text);
    }
    return {text.substr(0, mark), text.substr(mark + 1)};
}

Rect viewOf(const Options& options) {
    pugi::xml_document document;
    document.load_file((options.folder / options.file).c_str());
    const auto box = syntax::numbers(options.view.empty()
                                         ? document.document_element().attribute("viewBox").value()
                                         : options.view);
    // Anything but four numbers falls back to the whole stage. That includes a file without a
    // viewBox, whose attribute reads as empty text.
    return box.size() == 4 ? Rect{box[0], box[1], box[2], box[3]}
                           : Rect{0, 0, Stage::kWidth, Stage::kHeight};
}

// Lays the cells out row by row with 4 pixels between them. There must be at least one cell, and
// the first one's size sets the grid for all.
Image tiled(const std::vector<Image>& cells, int columns) {
    constexpr int kGap = 4;
    const int count = static_cast<int>(cells.size());
    const int width = cells.front().width + kGap;
    const int height = cells.front().height + kGap;
    if (columns <= 0) {
        // Aims at a sheet about 1.3 times as wide as high. Twelve cells of 96 by 96 take 100 each
        // with the gap: the root of 15.6 rounds up to 4 columns, which gives 3 rows and a sheet of
        // 396 by 296.
        columns = static_cast<int>(std::ceil(std::sqrt(count * 1.3 * height / width)));
    }
    // Never more columns than cells, so a single picture comes out at exactly its own size.
    columns = std::min(columns, count);
    Image sheet(columns * width - kGap, (count + columns - 1) / columns * height - kGap,
                0xFFFFFFFF);
    const cairo::Surface surface = cairo::surfaceOver(sheet);
    const cairo::Context cr(cairo_create(surface.get()));
    int index = 0;
    for (const Image& cell : cells) {
        const auto [row, column] = std::div(index++, columns);
        // Cairo keeps its own reference to the source surface, so the temporary handle may go at
        // the end of the statement.
        cairo_set_source_surface(cr.get(), cairo::surfaceOver(cell).get(), column * width,
                                 row * height);
        cairo_paint(cr.get());
    }
    return sheet;
}

// Makes one cell for each frame asked for and saves them as one image. Without a sheet the list is
// just frame 1 with no paths to set, so the same loop yields the single picture.
void draw(const Options& options) {
    const auto [sheetPaths, sheetFrames] = options.sheet.empty()
                                               ? std::pair<std::string, std::string>("", "1")
                                               : assignment(options.sheet);
    const FrameSet frames = syntax::frames(sheetFrames);
    Easel easel(options, options.file);
    const auto arrange = [&](bool strict) {
        const auto exists = [&](const std::string& path) {
            // When strict, a path is used without looking whether it exists. For a sheet a missing
            // path is passed over instead, since a clip may be there in some frames only.
            return strict || path == "." || easel.stage.root().find(path) != nullptr;
        };
        for (const std::string& setting : options.set) {
            // The setting is split before the path is looked up, so one without '=' throws even
            // where missing paths are passed over.
            if (const auto [path, frame] = assignment(setting); exists(path)) {
                easel.setFrame(path, std::stoi(frame));
            }
        }
        for (const auto* paths : {&options.show, &options.hide}) {
            for (const std::string& path : *paths) {
                if (exists(path)) {
                    // The address of the list tells showing from hiding. The hide list comes
                    // second, so a path named in both ends up hidden.
                    easel.at(path).setVisible(paths == &options.show);
                }
            }
        }
    };
    arrange(options.sheet.empty());

    std::vector<Image> cells;
    // Goes upwards from 1 and skips the gaps, so the cells stand in the order of their frames
    // however these were listed.
    for (int frame = 1; frame <= frames.highest(); ++frame) {
        if (frames.has(frame)) {
            if (!sheetPaths.empty()) {
                easel.setFrame(sheetPaths, frame);
                // Applied again after every change of frame, because the new frame may have
                // brought in clips that the earlier pass did not find.
                arrange(false);
            }
            // The clock runs on from cell to cell: with a time of 100, the third picture is taken
            // after 300 ms in all.
            easel.scheduler.advance(Millis(options.time));
            cells.push_back(photograph(easel.stage, viewOf(options), options.scale, kPaper));
        }
    }
    tiled(cells, options.columns).savePng(options.output);
}

/// Measures all that `symbol` holds, which parses it, and loads every file that it places.
void inspect(const Symbol& symbol, ArtLibrary& art) {
    for (const Layer& layer : symbol.layers) {
        if (layer.picture) {
            layer.picture->bounds();
        } else if (layer.symbol) {
            inspect(*layer.symbol, art);
        } else {
            // Loading is enough here. A placed file that lies in the art folder gets its own
            // inspection when check comes to it.
            art.symbol(layer.source);
        }
    }
}

// Returns the exit code: 0 only if at least one file was found and none was faulty, so a wrong or
// empty folder does not pass.
int check(const Options& options) {
    ArtLibrary art(options.folder);
    int files = 0;
    int faults = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.folder)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        ++files;
        // Named from the art folder, which is how the library looks files up.
        const std::string file = entry.path().lexically_relative(options.folder).string();
        try {
            inspect(*art.symbol(file), art);
        } catch (const ArtError& fault) {
            std::cerr << file << " is faulty: " << fault.what() << '\n';
            ++faults;
        }
    }
    std::cout << files << " art files, " << faults << " faulty\n";
    return faults == 0 && files > 0 ? 0 : 1;
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app("Draws an art file as the game does.", "dudezaru-art");
    app.add_option("file", options.file, "The file, named from the art folder");
    app.add_option("--folder", options.folder, "The art folder")->capture_default_str();
    app.add_option("-o,--output", options.output, "The PNG file to write")->capture_default_str();
    app.add_option("--view", options.view, "X,Y,W,H to show; the file's viewBox otherwise");
    app.add_option("--scale", options.scale, "Pixels to the unit");
    app.add_option("--lang", options.language, "en, it, ja, zh, es, fr, pt or de");
    app.add_option("--time", options.time, "Milliseconds to let pass before each picture");
    // Each --set, --show or --hide takes exactly one value and may be repeated. Without this, a
    // list option would also swallow the file name that follows it.
    app.add_option("--set", options.set, "PATH=FRAME")->allow_extra_args(false);
    app.add_option("--show", options.show, "PATH")->allow_extra_args(false);
    app.add_option("--hide", options.hide, "PATH")->allow_extra_args(false);
    app.add_option("--sheet", options.sheet, "PATH[,PATH...]=FRAMES: a contact sheet");
    app.add_option("--columns", options.columns, "Columns of the contact sheet");
    app.add_flag("--check", options.check, "Load every file and name what is faulty");
    // On bad arguments or a call for help this macro returns from run with the parser's exit code,
    // so nothing below it runs.
    CLI11_PARSE(app, argc, argv);
    // Comes before drawing, because a check walks the whole folder and needs no file name.
    if (options.check) {
        return check(options);
    }
    draw(options);
    return 0;
}

} // namespace
} // namespace dudezaru

int main(int argc, char** argv) {
    return dudezaru::runProgram(dudezaru::run, argc, argv);
}
