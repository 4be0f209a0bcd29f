/*
 * Shows the questions to the player one after another on a single sheet. Each ask function packs a
 * way to fill the card and an answer for cancelling into a Dialog and queues it. showNext() builds
 * a new clip for the front dialog, rise() slides it in, and close() removes both before it gives
 * the answer and shows the next. While sheet_ is set, the front of dialogs_ is the dialog on show,
 * which rise(), restingY() and cancel() rely on.
 */
#include "platform/online/SocialSheet.h"

#include "platform/Platform.h"
#include "platform/TypedName.h"

#include <algorithm>

namespace dudezaru {
namespace {

constexpr std::size_t kFriendRows = 6;
constexpr double kThumbnailHeight = 324;
constexpr Millis kRiseTime = 450ms;
constexpr double kShade = 0.5;
/// The start screen stays bright behind the first sheet that a newcomer meets.
constexpr double kSignInShade = 0.15;

// The values are frame numbers of a row's clip, as those of Page are for the card.
enum class Row { Free = 1, Picked };

} // namespace

SocialSheet::SocialSheet(Platform& platform, LocalProfiles& profiles)
    : stage_(platform.stage), tweens_(platform.tweens), profiles_(profiles),
      rising_(platform.scheduler) {
    backKey_ = stage_.keyPressed.connect([this](KeyPress key) {
        // Without a sheet there may be no front dialog, which cancel() reads unchecked.
        if (key == KeyPress::Back && sheet_) {
            cancel();
        }
    });
}

void SocialSheet::askName(Millis wait, std::function<void(std::optional<Profile>)> outcome) {
    const auto fill = [this, outcome](Clip& card) {
        const auto confirm = [this, outcome, &card] {
            // The name is read before close() removes the card that holds it. A blank one gives no
            // profile, the same answer as cancelling.
            const auto profile = profileNamed(card["name.txt"].text());
            close([&] { outcome(profile); });
        };
        card["name.txt"].setInputFilter(typedName);
        card["name.txt"].onSubmit(confirm);
        card["cmdOk"].onTap(confirm);
    };
    queue({Page::SignIn, fill, [outcome] { outcome({}); }, wait});
}

void SocialSheet::askFriends(std::string message, Social::RequestOutcome outcome) {
    const auto fill = [this, message = std::move(message), outcome](Clip& card) {
        // A cancelled dialog leaves its picks behind, so they are cleared before the rows are
        // drawn.
        picked_.clear();
        card["message.txt"].setText(message);
        card["name.txt"].setInputFilter(typedName);
        card["name.txt"].onSubmit([this, &card] { addTypedFriend(card); });
        listFriends(card);
        card["cmdAdd"].onTap([this, &card] { addTypedFriend(card); });
        card["cmdOk"].onTap([this, outcome, &card] {
            // A name still in the field counts as picked, even if the player never tapped the add
            // button.
            addTypedFriend(card);
            close([&] { outcome(std::exchange(picked_, {})); });
        });
    };
    queue({Page::Friends, fill, [outcome] { outcome({}); }});
}

void SocialSheet::askShare(Share content, Social::ShareOutcome outcome) {
    const auto fill = [this, content = std::move(content), outcome](Clip& card) {
        const bool both = !content.link.empty() && !content.hashtag.empty();
        card["message.txt"].setText(content.link + (both ? "  " : "") + content.hashtag);
        card["link"].setVisible(!content.photo);
        card["saved"].setVisible(content.photo.has_value());
        if (const auto& photo = content.photo) {
            // Keeps the photo's proportions: 640 by 480 gives a width of 324 * 640 / 480 = 432.
            // The rectangle then starts at -216, -162, which centres the picture on the clip's
            // origin.
            const double width = kThumbnailHeight * photo->width / photo->height;
            card["photo"].setImage(*photo,
                                   {-width / 2, -kThumbnailHeight / 2, width, kThumbnailHeight});
        }
        card["cmdOk"].onTap([this, outcome] { close([&] { outcome(true); }); });
    };
    queue({Page::Share, fill, [outcome] { outcome(false); }});
}

void SocialSheet::queue(Dialog dialog) {
    dialogs_.push_back(std::move(dialog));
    showNext();
}

void SocialSheet::showNext() {
    // A dialog queued while another is on show just waits, since close() calls this again.
    if (sheet_ || dialogs_.empty()) {
        return;
    }
    Clip& sheet = stage_.root().add("online/sheet.svg", "socialSheet");
    sheet_ = sheet;

    const Dialog& dialog = dialogs_.front();
    Clip& card = sheet["card"];
    // The page is chosen before fill() runs, so that fill() works on the parts of that page.
    card.gotoAndStop(dialog.page);
    card["cmdCancel"].onTap([this] { cancel(); });
    dialog.fill(card);

    sheet["shade"].setAlpha(0);
    // The card waits just below the visible area until rise() moves it.
    card.setY(stage_.view().bottom());
    card.preload(dialog.page, dialog.page);
    sheet["shade"].onTap([this] { rise(); });
    rising_.once(dialog.wait, [this] { rise(); });
}

// In a view from -100 to 1100 over a stage 1000 high, the sign-in card would rest at 1100 - 1000 =
// 100 and the others at 500 - 500 = 0.
double SocialSheet::restingY() const {
    // The sign-in card keeps low, to leave a logo in sight on a screen of any height.
    return dialogs_.front().page == Page::SignIn ? stage_.view().bottom() - Stage::kHeight
                                                 : stage_.view().centre().y - Stage::kHeight / 2;
}

// Reached by the timer or by a tap on the shade, whichever comes first. It switches both off, so
// the card rises once.
void SocialSheet::rise() {
    rising_.cancel();
    Clip& shade = (*sheet_.get())["shade"];
    shade.onTap({});
    tweens_.to(shade, Prop::Alpha, dialogs_.front().page == Page::SignIn ? kSignInShade : kShade,
               {.time = kRiseTime});
    tweens_.to((*sheet_.get())["card"], Prop::Y, restingY(),
               {.time = kRiseTime, .ease = Ease::StrongOut});
}

void SocialSheet::cancel() {
    // This must be a copy, because close() pops the dialog that owns the function before it calls
    // it.
    const auto cancelled = dialogs_.front().cancelled;
    close(cancelled);
}

// The old sheet and dialog are gone before the outcome runs, so the outcome may ask for a new
// dialog. That one lines up behind those already waiting, and if its call has put up a sheet, the
// showNext() here does nothing.
void SocialSheet::close(const std::function<void()>& outcome) {
    rising_.cancel();
    sheet_->remove();
    sheet_ = {};
    dialogs_.pop_front();
    outcome();
    showNext();
}

void SocialSheet::listFriends(Clip& card) {
    const std::vector<Profile> friends = profiles_.friends();
    card["nobody"].setVisible(friends.empty());
    for (std::size_t i = 0; i < kFriendRows; ++i) {
        // Rows are named from friend1 on. Beyond six friends only the latest have a row, but an
        // older one that was picked stays in picked_.
        Clip& row = card["friend" + std::to_string(i + 1)];
        row.setVisible(i < friends.size());
        if (i >= friends.size()) {
            continue;
        }
        const std::string& id = friends[i].id;
        row["txt"].setText(friends[i].fullName);
        row.gotoAndStop(std::ranges::count(picked_, id) > 0 ? Row::Picked : Row::Free);
        // The id is captured as a copy, since the list it comes from ends with this call.
        row.onTap([this, &row, id] {
            // The erase both tests and undoes a pick, so a second tap frees the row again.
            const bool wasPicked = std::erase(picked_, id) > 0;
            if (!wasPicked) {
                picked_.push_back(id);
            }
            row.gotoAndStop(wasPicked ? Row::Free : Row::Picked);
        });
    }
}

void SocialSheet::addTypedFriend(Clip& card) {
    const auto profile = profileNamed(card["name.txt"].text());
    card["name.txt"].setText({});
    // The field is already empty by now, so a blank name or the player's own vanishes without
    // being added.
    if (!profile || profile->id == profiles_.player().value_or(Profile{}).id) {
        return;
    }
    profiles_.add(*profile);
    // A name typed again moves to the end instead of standing twice: with A and B picked, typing A
    // gives B, A.
    std::erase(picked_, profile->id);
    picked_.push_back(profile->id);
    listFriends(card);
}

} // namespace dudezaru
