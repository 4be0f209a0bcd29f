"""Speaks and sings the rows of phrases.txt.

eSpeak NG says each word on one note. The word is then rebuilt cycle by cycle (pitch-synchronous
overlap-add), which sets the length of every letter, the melody and the size of the speaker.
"""

import bisect
import cmath
import itertools
import math
import random
import re
from dataclasses import dataclass

import audio
import espeak


@dataclass(frozen=True)
class Speaker:
    home_hz: float  # the pitch of the note A
    smallness: float  # how far the formants lie above a grown man's
    tone: str  # sox effects


_EVEN_OUT = "compand 0.004,0.03 6:-60,-56,-24,-16,0,-9 0 -20 0.004"
SPEAKERS = {
    "pet": Speaker(440, 1.36, f"highpass 150 lowpass 6000 norm -1 {_EVEN_OUT}"),
    "narrator": Speaker(
        147, 1.04, f"lowpass 1300 lowpass 2000 norm -1 {_EVEN_OUT} pad 0 0.4 reverb 30 70 50"
    ),
}

_VOWELS = "aeiou"
_HUMS = "lmnr"
_STOPS = "bcdgptC"
_SPELLING = {"c": "k", "C": "tS"} | {vowel: f"'{vowel}" for vowel in _VOWELS}
_GLIDE_SECONDS = 0.014
_VIBRATO_HZ = 6
_VIBRATO_SEMITONES = 0.22
_GRAIN = [
    0.5 + 0.5 * math.cos(math.pi * offset / espeak.PERIOD) for offset in range(espeak.PERIOD + 1)
]


def _semitones(note):
    """An ABC note, counted from A."""
    sign, letter, octaves = re.fullmatch(r"([_^]?)([A-Ga-g])([,']*)", note).groups()
    return (
        "C D EF G A Bc d ef g a b".index(letter)
        - 9
        + {"^": 1, "_": -1, "": 0}[sign]
        + 12 * (octaves.count("'") - octaves.count(","))
    )


def _along(points, x):
    """The value at `x` of the line through `points`, level beyond its ends."""
    index = bisect.bisect(points, (x, math.inf))
    if index in (0, len(points)):
        return points[max(0, index - 1)][1]
    (x0, y0), (x1, y1) = points[index - 1 : index + 1]
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


def _melody(syllables, slides, step):
    """(second, semitones) points: each syllable slides through its own notes."""
    points, start = [], 0
    for syllable, slide in zip(syllables, slides, strict=True):
        notes = [_semitones(note) for note in slide.split("~")]
        notes *= 2 if len(notes) == 1 else 1
        length = len(syllable) * step
        spacing = (length - 0.001) / (len(notes) - 1)
        points += [(start + index * spacing, note) for index, note in enumerate(notes)]
        start += length
    return points


def _end_of_voicing(source, start, end):
    """Where a vowel has died away; eSpeak counts the silence before a stop as the vowel's."""
    loud = 0.55 * audio.peak(source[start:end])
    return next(index for index in range(end - 1, start, -1) if abs(source[index]) > loud)


def _timing(runs, source, bounds, step):
    """(second, source sample) points. Consonants stay short, and the vowels take up the rest."""
    for index, (letter, _) in enumerate(runs):
        if letter in _VOWELS and (index + 1 == len(runs) or runs[index + 1][0] in _STOPS):
            bounds[index + 1] = _end_of_voicing(source, bounds[index], bounds[index + 1])
    points, now, due = [(0, bounds[0])], 0, 0
    for index, (letter, count) in enumerate(runs):
        start, end = bounds[index : index + 2]
        due += count * step
        natural = (end - start) / espeak.RATE
        if letter in _VOWELS or index + 1 == len(runs):
            edge = min(natural, due - now) / 3
            points += [(now + edge, start + edge * espeak.RATE)]
            points += [(due - edge, end - edge * espeak.RATE)]
            now = due
        elif letter in _HUMS and count > 1:
            now += count * step
        else:
            now += min(count * step, natural * (0.7 + 0.3 * count))
        points.append((now, end))
    return points


def _nearest_pulse(source, at):
    """The middle of the cycle nearest to sample `at`, or None where the sound is a hiss."""
    period = espeak.PERIOD
    before, after = source[at - period : at], source[at : at + period]
    likeness = 2 * sum(a * b for a, b in zip(before, after))
    if likeness <= 0.5 * sum(value * value for value in before + after):
        return None
    fundamental = sum(
        source[at + offset] * _GRAIN[abs(offset)] * cmath.exp(-2j * math.pi * offset / period)
        for offset in range(-period, period)
    )
    return at - cmath.phase(fundamental * -1j) * period / (2 * math.pi)


def _add_grain(target, centre, source, pulse, speed):
    reach = (espeak.PERIOD - 1) / speed
    first, last = math.ceil(centre - reach), math.floor(centre + reach)
    for index in range(max(0, first), min(len(target), last)):
        offset = (index - centre) * speed
        whole, part = divmod(pulse + offset, 1)
        left, right = source[int(whole)], source[int(whole) + 1]
        target[index] += (left + (right - left) * part) * _GRAIN[round(abs(offset))]


def _word(speaker, syllables, slides, step):
    letters = "".join(syllables)
    runs = [(letter, len(list(run))) for letter, run in itertools.groupby(letters)]
    source, bounds = espeak.pronounce([_SPELLING.get(letter, letter) for letter, _ in runs])
    margin = audio.silence(2 * espeak.PERIOD)
    source, bounds = margin + source + margin, [bound + len(margin) for bound in bounds]
    timing, melody = _timing(runs, source, bounds, step), _melody(syllables, slides, step)

    seconds = len(letters) * step
    word, chance = audio.silence(round(seconds * audio.RATE)), random.Random(letters)
    now, note = 0, melody[0][1]
    while now < seconds:
        vibrato = _VIBRATO_SEMITONES * math.sin(2 * math.pi * _VIBRATO_HZ * now)
        pitch = 2 ** ((note + vibrato) / 12)
        # Like a singer's, the formants rise a little with the pitch, or high notes turn thin.
        speed = speaker.smallness * pitch**0.3 * espeak.RATE / audio.RATE
        at = round(_along(timing, now))
        pulse = _nearest_pulse(source, at)
        if pulse is None:
            # Evenly spaced grains would lend a hiss a pitch.
            pulse, cycle = at + chance.uniform(-60, 60), chance.uniform(0.002, 0.004)
        else:
            cycle = 1 / (speaker.home_hz * pitch)
        _add_grain(word, now * audio.RATE, source, pulse, speed)
        now += cycle
        note += (_along(melody, now) - note) * (1 - math.exp(-cycle / _GLIDE_SECONDS))
    audio.fade(word, 8, min(220, 300 * seconds))
    return word


def say(speaker_name, step_ms, letters, *slides):
    """Renders one row of phrases.txt."""
    speaker, step_ms = SPEAKERS[speaker_name], float(step_ms)
    phrase, slides, place = audio.silence(0), list(slides), 0
    for word, pause in re.findall(r"([^.]+)(\.*)", letters):
        syllables = word.split("-")
        own, slides = slides[: len(syllables)], slides[len(syllables) :]
        spoken = _word(speaker, syllables, own, step_ms / 1000)
        audio.add(phrase, spoken, audio.frames(place * step_ms))
        place += len("".join(syllables) + pause)
    if slides:
        raise ValueError(f"{letters} has more notes than syllables")
    return audio.sox(audio.scaled(phrase, 0.5 / audio.peak(phrase)), speaker.tone)
