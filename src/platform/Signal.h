#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dudezaru {

/// One listener's place in a signal. Dropping the handle leaves the listener where it is.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> live) : live_(std::move(live)) {}

    void disconnect() {
        if (const auto live = live_.lock()) {
            *live = false;
        }
    }

private:
    std::weak_ptr<bool> live_;
};

/// A connection that ends with its holder, or when another is assigned to it.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { disconnect(); }

    ScopedConnection& operator=(Connection connection) {
        disconnect();
        connection_ = std::move(connection);
        return *this;
    }
    void disconnect() { connection_.disconnect(); }

private:
    Connection connection_;
};

/// Calls its listeners in place, in the order in which they were connected. A listener connected
/// while the signal fires is first called at the next firing.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(std::function<void(Args...)> listener) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->live; });
        const auto& slot = slots_.emplace_back(std::make_shared<Slot>());
        slot->listener = std::move(listener);
        return Connection(std::shared_ptr<bool>(slot, &slot->live));
    }

    void operator()(Args... args) const {
        for (const auto slots = slots_; const auto& slot : slots) {
            if (slot->live) {
                slot->listener(args...);
            }
        }
    }

private:
    struct Slot {
        std::function<void(Args...)> listener;
        bool live = true;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace dudezaru
