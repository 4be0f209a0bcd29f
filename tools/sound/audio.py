"""Sound as an array of floats at 44.1 kHz (stereo is interleaved), and ways to shape it."""

import math
import subprocess
from array import array

RATE = 44100
_RAW = ["-t", "f32", "-r", str(RATE)]


def frames(milliseconds):
    return round(milliseconds * RATE / 1000)


def ratio(decibels):
    return 10 ** (decibels / 20)


def silence(length):
    return array("f", bytes(4 * length))


def scaled(samples, gain):
    return array("f", (value * gain for value in samples))


def peak(samples):
    return max(max(samples), -min(samples))


def run(command, given=b""):
    """Runs a tool and returns its output."""
    return subprocess.run(command, input=given, stdout=subprocess.PIPE, check=True).stdout


def sox(samples, effects, channels=1):
    """Applies a chain of sox effects; `samples` is None for a chain that starts with synth."""
    layout = [*_RAW, "-c", str(channels)]
    source = [*layout[2:], "-n"] if samples is None else [*layout, "-"]
    command = ["sox", "-R", "-V1", *source, *layout, "-", *effects.split()]
    return array("f", run(command, bytes(samples or b"")))


def add(target, samples, start=0):
    """Mixes `samples` into `target`, which grows if it must."""
    target.extend(silence(max(0, start + len(samples) - len(target))))
    for index, value in enumerate(samples, start):
        target[index] += value


def fade(samples, in_ms, out_ms, channels=1):
    rise, fall = frames(in_ms) * channels, frames(out_ms) * channels
    for index in range(rise):
        samples[index] *= math.sin(math.pi / 2 * index / rise) ** 2
    for index in range(fall):
        samples[-1 - index] *= math.sin(math.pi / 2 * index / fall) ** 2


def loudness(samples, channels=1):
    """The level in dB as the ear weighs it, pauses and tails left out."""
    weighted = sox(scaled(samples, 0.4 / peak(samples)), "highpass 80 treble 4 1500", channels)
    size = frames(50) * channels
    powers = [
        sum(value * value for value in weighted[start : start + size]) / size
        for start in range(0, len(weighted), size)
    ]
    gate = sum(powers) / len(powers) / 4
    heard = [power for power in powers if power > gate]
    return 10 * math.log10(sum(heard) / len(heard) * (peak(samples) / 0.4) ** 2)


def levelled(samples, target, ceiling, channels=1):
    """Brings a sound to the `target` loudness with no sample above `ceiling`.

    Peaks are rounded off by 3 dB at most; a sound that would need more stays quieter.
    """
    gain = min(ratio(target - loudness(samples, channels)), ratio(3) * ceiling / peak(samples))
    knee, room = 0.7 * ceiling, 0.3 * ceiling

    def rounded(value):
        if abs(value) <= knee:
            return value
        return math.copysign(knee + room * math.tanh((abs(value) - knee) / room), value)

    return array("f", (rounded(value * gain) for value in samples))


def write_ogg(path, samples, channels=1):
    pcm = array("h", (round(value * 32767) for value in samples))
    options = f"-Q -q 4 --serial 1 --raw --raw-rate {RATE} --raw-chan {channels}"
    path.write_bytes(run(["oggenc", *options.split(), "-"], bytes(pcm)))
