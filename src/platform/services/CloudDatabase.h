#pragma once

#include "platform/services/Value.h"

#include <map>

namespace dudezaru {

/// A tree of values in the cloud, which the game only writes.
class CloudDatabase {
public:
    /// The names of the nodes from the root down. A name may hold any character.
    using Path = std::vector<std::string>;
    using Fields = std::map<std::string, Value>;

    virtual ~CloudDatabase() = default;

    /// From now on, writes that cannot be sent are kept on the device and sent later. Starts on
    /// those that earlier runs have left.
    virtual void keepWhileOffline() = 0;
    /// Replaces what is at `path`. Reports nothing.
    virtual void set(const Path& path, const Fields& fields) = 0;
};

} // namespace dudezaru
