#pragma once

namespace dudezaru {

/// Whether hat model `hat` takes in the ears, horns or tuft of body shape `shape`, of which only
/// slivers would show behind it. Where it does not, they stand out around the hat.
bool tucksIn(int hat, int shape);

} // namespace dudezaru
