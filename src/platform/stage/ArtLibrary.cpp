/*
 * Reads each art file once, on the first request, and hands out the same shared symbol until
 * release forgets it.
 */
#include "platform/stage/ArtLibrary.h"

#include "platform/stage/ArtReader.h"
#include "platform/stage/Definitions.h"

namespace dudezaru {

ArtLibrary::ArtLibrary(std::filesystem::path folder)
    : definitions_(std::make_unique<Definitions>(std::move(folder))) {}

ArtLibrary::~ArtLibrary() = default;

std::shared_ptr<const Symbol> ArtLibrary::symbol(std::string_view file) {
    auto known = symbols_.find(file);
    if (known == symbols_.end()) {
        // readArt runs before emplace, so a file that throws leaves no entry and is read again on
        // the next request.
        known = symbols_.emplace(file, readArt(std::string(file), *definitions_)).first;
    }
    return known->second;
}

void ArtLibrary::release(std::string_view prefix) {
    std::erase_if(symbols_, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    definitions_->release(prefix);
}

} // namespace dudezaru
