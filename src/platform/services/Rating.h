#pragma once

#include <string>

namespace dudezaru {

/// The store's prompt to rate the game.
class Rating {
public:
    virtual ~Rating() = default;

    virtual void setUp(const std::string& storeId) = 0;
    virtual void rate() = 0;
};

} // namespace dudezaru
