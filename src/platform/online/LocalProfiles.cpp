/*
 * Keeps the player and the friends in a store by their names alone. Ids are worked out from the
 * name at each reading, so a change to `fingerprint` or `profileNamed` would change the ids of
 * known people.
 */
#include "platform/online/LocalProfiles.h"

#include "platform/Unicode.h"

namespace dudezaru {
namespace {

constexpr TextKey kPlayer{"player"};
constexpr std::string_view kNames = "names";

/// FNV-1a: unlike `std::hash` it is the same everywhere.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : text) {
        // The cast keeps bytes above 127 from turning negative where `char` is signed, and the
        // product wraps at 64 bits.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    }
    return hash;
}

} // namespace

std::optional<Profile> profileNamed(std::string_view name) {
    const std::size_t start = name.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return {};
    }
    // "  Ann Lee " becomes "Ann Lee" with the first name "Ann". The id comes from the upper-case
    // form, so case makes no difference.
    name = name.substr(start, name.find_last_not_of(' ') + 1 - start);
    return Profile{.id = std::to_string(fingerprint(unicode::upper(name))),
                   .firstName = std::string(name.substr(0, name.find(' '))),
                   .fullName = std::string(name)};
}

std::optional<Profile> LocalProfiles::player() const {
    return profileNamed(store_.get(kPlayer));
}

void LocalProfiles::setPlayer(const Profile& profile) {
    store_.set(kPlayer, profile.fullName);
    add(profile);
}

std::vector<Profile> LocalProfiles::friends() const {
    const std::string ownId = player().value_or(Profile{}).id;
    std::vector<Profile> others;
    for (const Value& name : store_.value(kNames).list()) {
        if (auto profile = profileNamed(name.valueOr("")); profile && profile->id != ownId) {
            others.push_back(std::move(*profile));
        }
    }
    return others;
}

void LocalProfiles::add(const Profile& profile) {
    // The given name goes to the front, and an older entry with the same id is left out, so nobody
    // is listed twice.
    Value::List names{profile.fullName};
    for (const Profile& other : friends()) {
        if (other.id != profile.id) {
            names.emplace_back(other.fullName);
        }
    }
    store_.setValue(kNames, std::move(names));
    store_.flush();
}

} // namespace dudezaru
