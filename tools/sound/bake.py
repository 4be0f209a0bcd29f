"""Bakes assets/sound from the scores and tables beside this file. See docs/sound.md."""

import multiprocessing
import re
import sys
import tempfile
from array import array
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import Path

import audio
import voice

SOURCES = Path(__file__).resolve().parent
OUTPUT = SOURCES.parents[1] / "assets" / "sound"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


@dataclass(frozen=True)
class Kind:
    loudness: float  # dB
    ceiling: float  # share of full scale
    fade_out_ms: float = 12
    loops: bool = False


# The mixer sums at unit gain, so the ceilings of what sounds together add up to less than 1:
# voice + theme + dance + effect in the room, and a game's tune + two signals in a game.
KINDS = {
    "voice": Kind(-17, 0.345),
    "soft": Kind(-22, 0.345),
    "narrator": Kind(-19, 0.345, fade_out_ms=200),
    "effect": Kind(-22, 0.175),
    "faint": Kind(-28, 0.12),
    # As loud as the one with the sharpest peaks can be.
    "toilet": Kind(-24, 0.345),
    "signal": Kind(-18, 0.28),
    "theme": Kind(-29, 0.135, fade_out_ms=2, loops=True),
    "dance": Kind(-22, 0.26, fade_out_ms=300),
    "match": Kind(-24, 0.3, fade_out_ms=400),
    "game": Kind(-24, 0.3, fade_out_ms=2, loops=True),
}


@dataclass
class Recipe:
    kind: Kind = None
    score: Path = None
    length_ms: int = None  # of the score
    layers: list = field(default_factory=list)  # (start in ms, gain in dB, maker, its arguments)


def synthesise(*effects):
    return audio.sox(None, " ".join(effects))


def read_recipes():
    recipes = defaultdict(Recipe)
    for table, maker in (("phrases.txt", voice.say), ("effects.txt", synthesise)):
        for line in (SOURCES / table).read_text().splitlines():
            if line.startswith("["):
                kind = KINDS[line.strip("[]")]
            elif line and not line.startswith("#"):
                name, start, gain, *arguments = line.split()
                recipes[name].kind = kind
                recipes[name].layers.append((float(start), float(gain), maker, arguments))
    for score in sorted(SOURCES.glob("scores/*.abc")):
        kind, length = re.search(r"^%%bake (\w+) (\d+)", score.read_text(), re.M).groups()
        recipe = recipes[score.stem]
        recipe.kind, recipe.score, recipe.length_ms = KINDS[kind], score, int(length)
    return recipes


def perform(score):
    """Plays a score on the sound font, in stereo, with its reverberation's tail."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        report = audio.run(["abc2midi", score, "-o", midi]).decode()
        if "Error" in report or "Warning" in report:
            raise ValueError(f"{score.name}: {report}")
        options = f"-niq -g 0.3 -r {audio.RATE} -C 0 -T raw -O float -o synth.reverb.room-size=0.5"
        audio.run(["fluidsynth", *options.split(), "-F", raw, SOUND_FONT, midi])
        return audio.sox(array("f", raw.read_bytes()), "highpass 50 treble -3 6000", channels=2)


def music(recipe):
    played, length = perform(recipe.score), 2 * audio.frames(recipe.length_ms)
    piece = audio.silence(length)
    audio.add(piece, played[:length])
    if recipe.kind.loops:
        audio.add(piece, played[length:])
    return piece


def bake(name, recipe):
    channels = 2 if recipe.score else 1
    sound = music(recipe) if recipe.score else audio.silence(0)
    # A layer's gain counts from the score's loudness, where there is a score.
    reference = audio.loudness(sound, channels) if recipe.score else -30
    for start_ms, gain, maker, arguments in recipe.layers:
        layer = maker(*arguments)
        if audio.peak(layer) > 0:
            layer = audio.scaled(layer, audio.ratio(reference + gain - audio.loudness(layer)))
        audio.fade(layer, 1, 3)
        layer = array("f", (value for value in layer for _ in range(channels)))
        audio.add(sound, layer, channels * audio.frames(start_ms))
    if audio.peak(sound) > 0:
        sound = audio.levelled(sound, recipe.kind.loudness, recipe.kind.ceiling, channels)
    audio.fade(sound, 2, recipe.kind.fade_out_ms, channels)
    audio.write_ogg(OUTPUT / f"{name}.ogg", sound, channels)


def main(names):
    recipes = read_recipes()
    if unknown := set(names) - set(recipes):
        sys.exit(f"no such sound: {', '.join(sorted(unknown))}")
    jobs = [(name, recipes[name]) for name in names or recipes]
    OUTPUT.mkdir(parents=True, exist_ok=True)
    # eSpeak NG carries state from word to word: a process for each sound keeps the bytes of one
    # independent of the others.
    with multiprocessing.Pool(maxtasksperchild=1) as pool:
        pool.starmap(bake, jobs, chunksize=1)
    print(f"baked {len(jobs)} sounds into {OUTPUT}")


if __name__ == "__main__":
    main(sys.argv[1:])
