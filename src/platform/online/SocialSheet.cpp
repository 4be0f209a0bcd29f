#include "platform/online/SocialSheet.h"

#include "platform/TypedName.h"

#include <algorithm>

namespace dudezaru {
namespace {

constexpr std::size_t kFriendRows = 6;
constexpr double kThumbnailHeight = 290;

enum class Row { Free = 1, Picked };

} // namespace

SocialSheet::SocialSheet(Stage& stage, Tweens& tweens, LocalProfiles& profiles)
    : stage_(stage), tweens_(tweens), profiles_(profiles) {
    backKey_ = stage.keyPressed.connect([this](KeyPress key) {
        if (key == KeyPress::Back && sheet_) {
            cancel();
        }
    });
}

void SocialSheet::askName(std::function<void(std::optional<Profile>)> outcome) {
    const auto fill = [this, outcome](Clip& card) {
        card["name.txt"].setInputFilter(typedName);
        card["cmdOk"].onTap([this, outcome, &card] {
            if (const auto profile = profileNamed(card["name.txt"].text())) {
                close([&] { outcome(profile); });
            }
        });
    };
    queue({Page::SignIn, fill, [outcome] { outcome({}); }});
}

void SocialSheet::askFriends(std::string message, Social::RequestOutcome outcome) {
    const auto fill = [this, message = std::move(message), outcome](Clip& card) {
        picked_.clear();
        card["message.txt"].setText(message);
        card["name.txt"].setInputFilter(typedName);
        listFriends(card);
        card["cmdAdd"].onTap([this, &card] { addTypedFriend(card); });
        card["cmdOk"].onTap([this, outcome, &card] {
            addTypedFriend(card);
            if (const auto recipients = picked_; !recipients.empty()) {
                close([&] { outcome(recipients); });
            }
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
    if (sheet_ || dialogs_.empty()) {
        return;
    }
    Clip& sheet = stage_.root().add("online/sheet.svg", "socialSheet");
    sheet_ = sheet;

    Clip& card = sheet["card"];
    card.gotoAndStop(dialogs_.front().page);
    card["cmdCancel"].onTap([this] { cancel(); });
    dialogs_.front().fill(card);

    const double rest = stage_.view().centre().y - Stage::kHeight / 2;
    tweens_.fromTo(card, Prop::Y, rest + 120, rest, {.time = 350ms, .ease = Ease::BackOut});
}

void SocialSheet::cancel() {
    const auto cancelled = dialogs_.front().cancelled;
    close(cancelled);
}

void SocialSheet::close(const std::function<void()>& outcome) {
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
        Clip& row = card["friend" + std::to_string(i + 1)];
        row.setVisible(i < friends.size());
        if (i >= friends.size()) {
            continue;
        }
        const std::string& id = friends[i].id;
        row["txt"].setText(friends[i].fullName);
        row.gotoAndStop(std::ranges::count(picked_, id) > 0 ? Row::Picked : Row::Free);
        row.onTap([this, &row, id] {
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
    if (!profile || profile->id == profiles_.player().value_or(Profile{}).id) {
        return;
    }
    profiles_.add(*profile);
    std::erase(picked_, profile->id);
    picked_.push_back(profile->id);
    listFriends(card);
}

} // namespace dudezaru
