/*
 * Keeps all values in memory and notes the names of edited ones, so that a flush tells the file
 * which keys to write. A failed write leaves them noted.
 */
#include "platform/services/Store.h"

#include "platform/services/StoreFile.h"

#include <utility>

namespace dudezaru {

Store::Batch::Batch(Store& store) : store_(store) {
    ++store_.batches_;
}

Store::Batch::~Batch() {
    // Batches nest: only the end of the outermost one flushes, and only if a flush was held.
    if (--store_.batches_ == 0 && std::exchange(store_.flushHeld_, false)) {
        store_.flush();
    }
}

Store::Store(const std::filesystem::path& folder, const std::string& name)
    : file_(std::make_unique<StoreFile>(std::filesystem::absolute(folder / name))),
      values_(file_->load()) {}

Store::~Store() = default;

const Value& Store::value(std::string_view name) const {
    static const Value kMissing;
    const auto found = values_.find(name);
    return found != values_.end() ? found->second : kMissing;
}

void Store::setValue(std::string_view name, Value value) {
    if (value != this->value(name)) {
        edit(name) = std::move(value);
    }
}

Value& Store::edit(std::string_view name) {
    // A new name starts as a missing value, and counts as changed whatever the caller then writes.
    return values_[*changed_.emplace(name).first];
}

void Store::flush() {
    if (batches_ > 0) {
        flushHeld_ = true;
    } else if (!changed_.empty() && file_->write(values_, changed_)) {
        changed_.clear();
    }
}

} // namespace dudezaru
