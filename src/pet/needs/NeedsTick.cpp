/*
 * Runs the regular tick that wears the needs down and lets the pet react. Each tick stores the new
 * needs, shows them on the pet, may bring a sneeze or an illness, then updates the labels, flushes
 * and fires ticked. Only after that may an awake pet outside the toilet complain or show its love.
 */
#include "pet/needs/NeedsTick.h"

#include "pet/figure/Hearts.h"
#include "pet/needs/NeedRecord.h"
#include "pet/room/Room.h"

#include <algorithm>

namespace dudezaru {
namespace {

constexpr Millis kTick = 6s;
constexpr Millis kAtOnce = 10ms;

// Ties a need to the thought and the phrase that voice its lack.
struct Complaint {
    double NeedLevels::*need;
    Thought thought;
    Phrase phrase;
};

constexpr auto kComplaints = std::to_array<Complaint>({
    {&NeedLevels::fame, Thought::Hunger, Phrase::Sgrutaca},
    {&NeedLevels::energia, Thought::Tiredness, Phrase::Acapata},
    {&NeedLevels::felicita, Thought::Sadness, Phrase::Bababu},
    {&NeedLevels::salute, Thought::PoorHealth, Phrase::Colomunanna},
});

bool thriving(const NeedLevels& needs) {
    // Energy needs only 50 where the other three need 75, and the toilet need does not count.
    return std::min({needs.salute, needs.felicita, needs.fame}) >= 75 && needs.energia >= 50;
}

} // namespace

NeedsTick::NeedsTick(const GameContext& game, Pet& pet, Needs& needs, Progress& progress,
                     Illness& illness, Sneeze& sneeze, ThoughtBubble& bubble, Pause& pause,
                     const Signal<>& cloudCheck)
    : game_(game), pet_(pet), needs_(needs), progress_(progress), illness_(illness),
      sneeze_(sneeze), bubble_(bubble), cloudCheck_(cloudCheck),
      riduciStats_(game.scheduler, kAtOnce, [this] { friduciStats(); }) {
    showAge();
    pause.govern(riduciStats_);
    riduciStats_.start();
}

void NeedsTick::hurry() {
    // The short wait serves for one tick only, since friduciStats() begins by setting six seconds
    // again.
    riduciStats_.setDelay(kAtOnce);
}

void NeedsTick::friduciStats() {
    riduciStats_.setDelay(kTick);
    showAge();
    // Stored before anything is shown, because the steps below read the needs back from the
    // record.
    writeNeeds(game_.sho, afterTick(readNeeds(game_.sho), pet_.asleep()));
    needs_.showOnPet();
    sicken();
    needs_.showOnLabels();
    game_.sho.flush();
    ticked();
    if (!pet_.asleep() && currentRoom(game_.root) != Room::Toilet) {
        complain();
    }
}

void NeedsTick::showAge() {
    Clip& box = game_.root["barra.shop.txtEta"];
    const int days = game_.sho.eta(game_.platform.clock->now());
    const Texts& texts = game_.texts;
    box["txt"].setText(std::to_string(days));
    Clip& unit = box["txtDay"];
    unit.setText(std::string(days == 1 ? texts.sGIORNO : texts.sGIORNI));
    if (texts.ALTROFONT) {
        unit.setY(15);
    }
}

void NeedsTick::sicken() {
    Random& random = game_.random;
    const double health = game_.sho.get(key::salute);
    if (health <= 30 && random.chance(0.06)) {
        sneeze_.starnutisci();
    }
    // Health of 10 or less meets the limit above as well, so one tick can bring both a sneeze and
    // an illness. A pet that has either illness gets no second one here.
    if (health <= 10 && random.chance(0.03) && !illness_.any()) {
        if (random.chance(0.5)) {
            illness_.attivaMalattiaSpeciale();
        } else {
            illness_.attivaMalattiaSpeciale2();
        }
        progress_.aggiungiXp(0.3);
        cloudCheck_();
    }
}

void NeedsTick::complain() {
    Random& random = game_.random;
    const NeedLevels needs = readNeeds(game_.sho);
    for (const Complaint& complaint : kComplaints) {
        // Satiety of 20 takes a draw above 0.9, one tick in ten; from 30 up the bar is 1 or more
        // and the pet keeps quiet. Each need draws for itself, so one tick can bring several
        // complaints, each at the cost of 0.1 trust.
        if (random.next() > 0.7 + needs.*complaint.need / 100) {
            bubble_.msgNuvoletta(complaint.thought);
            pet_.speech.parla(complaint.phrase);
            progress_.aggiungiFiducia(-0.1);
        }
    }
    // The toilet need works the other way round, as high is bad: 80 puts the bar at 0.8, while at
    // 60 or less it is out of reach. Asking costs no trust.
    if (random.next() > 1.6 - needs.bagno / 100) {
        pet_.speech.parla(Phrase::Pupu);
        bubble_.msgNuvoletta(Thought::Toilet);
    }
    if (random.chance(0.15) && thriving(needs)) {
        mandaCuori(game_);
        pet_.speech.parla(Phrase::Mamati);
        progress_.aggiungiFiducia(2);
    }
}

} // namespace dudezaru
