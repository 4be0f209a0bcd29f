/*
 * Runs a script of one command per line against a `Player`. Each line loses its comment, its first
 * word picks a handler from a map, and the handler takes its arguments one after another from the
 * same stream; whatever it leaves over is an error. Answers are printed as JSON, one to a line.
 * The first failure ends the script as a `PlayError` that carries the number of the line.
 */
#include "drive/Script.h"

#include "drive/Monkey.h"
#include "platform/stage/ArtSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

namespace dudezaru {
namespace {

using Fields = std::map<std::string, Value>;

/// What follows a command on its line.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skips blanks while looking, so a line of blanks alone counts as done.
    bool done() { return (words_ >> std::ws).eof(); }
    /// The next character.
    int peek() { return done() ? 0 : words_.peek(); }

    std::string word() {
        std::string word;
        if (!(words_ >> word)) {
            throw PlayError("an argument is missing");
        }
        return word;
    }
    /// The next word, which stays to be read.
    std::string ahead() {
        if (done()) {
            return {};
        }
        const auto place = words_.tellg();
        std::string next = word();
        // Reading the last word of a line leaves the stream in its end state, which is cleared
        // before going back.
        words_.clear();
        words_.seekg(place);
        return next;
    }
    double number() {
        const double value = syntax::number(word());
        if (!std::isfinite(value)) {
            throw PlayError("a number must be finite");
        }
        return value;
    }
    Millis time() { return Millis(number()); }
    // Braces fix the order of evaluation from left to right, so x is read before y. Arguments in
    // plain parentheses would have no such order.
    Point point() { return {number(), number()}; }

    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        // This also drops the carriage return of a Windows line ending. For blank text the search
        // gives `npos`, and `npos + 1` is 0, so all of it is erased.
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }
    // Takes the rest of the line, blanks included, so it must be the last argument read.
    Value json() {
        const std::string text = rest();
        auto value = Value::fromJson(text);
        if (!value) {
            throw PlayError("not a JSON value: " + text);
        }
        return std::move(*value);
    }

private:
    std::istringstream words_;
};

/// A `#` starts a comment, unless it stands within a word or within quotes.
std::string withoutComment(const std::string& line) {
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char before = at > 0 ? line[at - 1] : ' ';
        // Flips at each quote that has no backslash before it. In `tap a#1 # note` the first `#`
        // follows a letter and stays, while the second follows a blank and ends the line. The
        // start of a line counts as following a blank.
        quoted = quoted != (line[at] == '"' && before != '\\');
        if (line[at] == '#' && !quoted && std::isspace(static_cast<unsigned char>(before)) != 0) {
            return line.substr(0, at);
        }
    }
    return line;
}

std::string jsonOf(const Fields& fields) {
    std::string text = "{";
    for (const auto& [name, value] : fields) {
        // More than one character means that a field already follows the brace, so a comma is due.
        // The map sorts the fields by name.
        text += (text.size() > 1 ? "," : "") + Value(name).json() + ':' + value.json();
    }
    return text + '}';
}

Fields propertiesOf(const Clip& clip) {
    return {{"frame", clip.frame()},
            {"frames", clip.frames()},
            {"visible", clip.onShow()},
            {"x", clip.x()},
            {"y", clip.y()},
            {"scaleX", clip.scaleX()},
            {"scaleY", clip.scaleY()},
            {"rotation", clip.rotation()},
            {"alpha", clip.alpha()},
            {"text", clip.isText() ? Value(clip.text()) : Value()}};
}

bool holds(const Value& actual, const std::string& relation, const Value& wanted) {
    constexpr double kTolerance = 1e-6;
    // What is no number becomes NaN, for which every ordering is false, so texts and lists can
    // only be equal or unequal. Numbers closer than the tolerance are equal: 1.0000004 against 1
    // satisfies `==` and `>=`, but not `>`.
    const double excess = actual.valueOr(std::nan("")) - wanted.valueOr(std::nan(""));
    const bool equal = actual == wanted || std::abs(excess) < kTolerance;
    const std::map<std::string, bool> relations{
        {"==", equal},
        {"!=", !equal},
        {"<", excess < 0 && !equal},
        {">", excess > 0 && !equal},
        {"<=", excess < 0 || equal},
        {">=", excess > 0 || equal},
    };
    if (!relations.contains(relation)) {
        throw PlayError("unknown comparison " + relation);
    }
    return relations.at(relation);
}

class Interpreter {
public:
    Interpreter(Player& player, std::ostream& output) : player_(player), output_(output) {}

    void run(const std::string& line) {
        Arguments args(withoutComment(line));
        if (args.done()) {
            return;
        }
        const std::string name = args.word();
        const auto command = commands_.find(name);
        if (command == commands_.end()) {
            throw PlayError("unknown command " + name);
        }
        command->second(args);
        // Known only once the command has taken what it needs, so by then it has already been
        // carried out.
        if (!args.done()) {
            throw PlayError("too many arguments for " + name);
        }
    }

private:
    // `std::endl` flushes, so a program that reads along gets each answer at once.
    void print(const std::string& json) { output_ << json << std::endl; }

    /// "." is the root.
    const Clip* find(const std::string& path) const {
        player_.platform().stage.pose();
        return path == "." ? &player_.root() : player_.root().find(path);
    }

    /// A key, or an element of it such as `ciboQt[3]` or `baffiPosseduti[2][0]`.
    Value saved(const std::string& key) const {
        // Without a bracket `open` is the length of the key, and the loop does not run. For
        // `baffiPosseduti[2][0]` the first round reads 2 and stops at its `]`, the second reads 0
        // and reaches the end. `past == end` is asked before `*past` is read, for a key that
        // breaks off after the number.
        const std::size_t open = std::min(key.find('['), key.size());
        const Value* value = &player_.sho().value(key.substr(0, open));
        const char* end = key.data() + key.size();
        for (const char* at = key.data() + open; at != end;) {
            int index = 0;
            const auto [past, fault] = std::from_chars(at + 1, end, index);
            if (*at != '[' || fault != std::errc{} || past == end || *past != ']') {
                throw PlayError(key + " names no element; write KEY[NUMBER]");
            }
            value = &(*value)[index];
            at = past + 1;
        }
        return *value;
    }

    void tap(Arguments& args) {
        // `tap 120 300` is a place and `tap barra.cmdShop` a path. With no argument `peek` gives
        // 0, and `word` then reports what is missing.
        if (std::isdigit(args.peek()) != 0 || args.peek() == '-') {
            player_.tap(args.point());
        } else {
            player_.tap(args.word());
        }
    }

    void swipe(Arguments& args) {
        static const std::map<std::string, Direction> kDirections{{"left", Direction::Left},
                                                                  {"right", Direction::Right},
                                                                  {"up", Direction::Up},
                                                                  {"down", Direction::Down}};
        const std::string path = args.word();
        const auto direction = kDirections.find(args.word());
        if (direction == kDirections.end()) {
            throw PlayError("a swipe goes left, right, up or down");
        }
        player_.swipe(path, direction->second);
    }

    void key(Arguments& args) {
        if (args.word() != "back") {
            throw PlayError("the only key is back");
        }
        player_.key(KeyPress::Back);
    }

    void set(Arguments& args) {
        const std::string key = args.word();
        player_.sho().setValue(key, args.json());
        player_.sho().flush();
    }

    void show(Arguments& args) {
        const Clip* clip = find(args.word());
        print(clip != nullptr ? jsonOf(propertiesOf(*clip)) : "null");
    }

    void log() {
        std::string text = "[";
        // Taking the requests empties the device's log, so each `log` prints only what came since
        // the last one. The kind is added as one more field.
        for (Request& request : player_.requests()) {
            request.fields["kind"] = request.kind;
            text += (text.size() > 1 ? "," : "") + jsonOf(request.fields);
        }
        print(text + ']');
    }

    void expect(Arguments& args) {
        std::string subject = args.word();
        Value actual;
        // The second word tells the two forms apart: `expect citta frame 2` asks a clip, `expect
        // bagno >= 80` the save record. No JSON value is mistaken for a property, since texts
        // start with a quote.
        if (propertiesOf(player_.root()).contains(args.ahead())) {
            const Clip* clip = find(subject);
            if (clip == nullptr) {
                throw PlayError("there is no clip " + subject);
            }
            const std::string property = args.word();
            actual = propertiesOf(*clip)[property];
            subject += ' ' + property;
        } else {
            actual = saved(subject);
        }
        // No JSON value starts with one of these characters, so the comparison can be left out:
        // `expect bagno 80` means `==`.
        const bool compares = args.ahead().find_first_of("=!<>") == 0;
        const std::string relation = compares ? args.word() : "==";
        const Value wanted = args.json();
        if (!holds(actual, relation, wanted)) {
            throw PlayError("expected " + subject + ' ' + relation + ' ' + wanted.json() +
                            ", but it is " + actual.json());
        }
    }

    void monkey(Arguments& args) {
        const Monkey::Report report = monkey_.play(args.time());
        print(jsonOf({{"steps", report.steps},
                      {"screens", Value::List(report.screens.begin(), report.screens.end())}}));
    }

    Player& player_;
    std::ostream& output_;
    // Made from `player_`, so it must be declared after it. It is kept from one `monkey` command
    // to the next.
    Monkey monkey_{player_};

    // The handlers hold `this`, so an interpreter must stay where it was made.
    const std::map<std::string, std::function<void(Arguments&)>> commands_{
        {"wait", [this](Arguments& args) { player_.wait(args.time()); }},
        {"until",
         [this](Arguments& args) {
             // Read in a statement of its own, because the order in which a call's arguments are
             // evaluated is not fixed, and the time could be read first.
             const std::string path = args.word();
             player_.until(path, args.time());
         }},
        {"tap", [this](Arguments& args) { tap(args); }},
        {"press", [this](Arguments& args) { player_.press(args.point()); }},
        {"move", [this](Arguments& args) { player_.move(args.point()); }},
        {"release", [this](Arguments&) { player_.release(); }},
        {"drag",
         [this](Arguments& args) {
             const std::string path = args.word();
             player_.drag(path, args.point());
         }},
        {"swipe", [this](Arguments& args) { swipe(args); }},
        {"key", [this](Arguments& args) { key(args); }},
        {"type", [this](Arguments& args) { player_.type(args.rest()); }},
        {"accel",
         [this](Arguments& args) {
             player_.accelerate({args.number(), args.number(), args.number()});
         }},
        {"background", [this](Arguments&) { player_.background(); }},
        {"foreground", [this](Arguments&) { player_.foreground(); }},
        {"restart", [this](Arguments&) { player_.restart(); }},
        {"skip", [this](Arguments& args) { player_.skip(args.time()); }},
        {"set", [this](Arguments& args) { set(args); }},
        {"get", [this](Arguments& args) { print(saved(args.word()).json()); }},
        {"show", [this](Arguments& args) { show(args); }},
        {"log", [this](Arguments&) { log(); }},
        {"expect", [this](Arguments& args) { expect(args); }},
        {"monkey", [this](Arguments& args) { monkey(args); }},
        {"shot", [this](Arguments& args) { player_.screenshot().savePng(args.rest()); }},
    };
};

} // namespace

void runScript(Player& player, std::istream& input, std::ostream& output) {
    Interpreter interpreter(player, output);
    // Blank lines and comments count too, so the number matches what an editor shows.
    int number = 1;
    for (std::string line; std::getline(input, line); ++number) {
        try {
            interpreter.run(line);
        } catch (const std::exception& fault) {
            throw PlayError("line " + std::to_string(number) + ": " + fault.what());
        }
    }
}

} // namespace dudezaru
