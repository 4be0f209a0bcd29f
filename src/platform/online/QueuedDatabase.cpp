/*
 * Queues database writes and sends them in order, with the one under way kept at the front of
 * waiting_ until its answer comes. New writes and restored ones start the sending; answered() then
 * goes on to the next or sets the retry timer. Once keepWhileOffline() has opened the outbox,
 * changes to the queue are stored there, so unsent writes outlast the program.
 */
#include "platform/online/QueuedDatabase.h"

#include "platform/Log.h"

namespace dudezaru {
namespace {

/// A list of pairs: the path and the JSON text.
constexpr std::string_view kWrites = "writes";

} // namespace

QueuedDatabase::QueuedDatabase(Scheduler& scheduler, Http& http, std::filesystem::path dataFolder)
    : http_(http), dataFolder_(std::move(dataFolder)), retry_(scheduler) {}

void QueuedDatabase::keepWhileOffline() {
    if (outbox_) {
        return;
    }
    outbox_.emplace(dataFolder_, "outbox");
    for (const Value& write : outbox_->value(kWrites).list()) {
        waiting_.push_back({write[0].valueOr(""), write[1].valueOr("")});
    }
    sendFirst();
}

void QueuedDatabase::set(const Path& path, const Fields& fields) {
    Write write;
    // Nodes are encoded one by one, so a slash inside a name cannot start a new level: the nodes a
    // and b/c give /a/b%2Fc.json.
    for (const std::string& node : path) {
        write.path += '/' + percentEncoded(node);
    }
    write.path += ".json";
    // The comma goes before every field but the first. One field coins of 5 gives {"coins":5}, and
    // no fields give {}.
    for (const auto& [name, value] : fields) {
        write.json += (write.json.empty() ? "" : ",") + Value(name).json() + ':' + value.json();
    }
    write.json = '{' + write.json + '}';

    waiting_.push_back(std::move(write));
    save();
    sendFirst();
}

void QueuedDatabase::sendFirst() {
    if (sending_ || waiting_.empty()) {
        return;
    }
    sending_ = true;
    // A write added during the retry wait tries the front one at once, so the timer is no longer
    // needed.
    retry_.cancel();
    try {
        http_.send({.method = Method::Put,
                    .path = waiting_.front().path,
                    .contentType = "application/json",
                    .body = waiting_.front().json},
                   [this](const HttpResponse& response) { answered(response); });
    } catch (const std::runtime_error& error) {
        log::warning(error.what());
        // Takes the way of a real answer, because sending_ must be cleared there or nothing would
        // be sent again.
        answered({});
    }
}

void QueuedDatabase::answered(const HttpResponse& response) {
    sending_ = false;
    // Neither taken nor refused: the write stays in front and the later ones wait behind it, which
    // keeps their order.
    if (!response.ok() && !response.refused()) {
        retry_.once(kRetryWait, [this] { sendFirst(); });
        return;
    }
    if (response.refused()) {
        log::warning("the server refused " + waiting_.front().path);
    }
    waiting_.pop_front();
    // If the program ends before this save, a stored write goes out again at the next start; as a
    // PUT to the same path it just sets the same content twice.
    save();
    sendFirst();
}

void QueuedDatabase::save() {
    if (!outbox_) {
        return;
    }
    Value::List writes;
    for (const Write& write : waiting_) {
        writes.emplace_back(Value::List{write.path, write.json});
    }
    outbox_->setValue(kWrites, std::move(writes));
    outbox_->flush();
}

} // namespace dudezaru
