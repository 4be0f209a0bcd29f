"""Has eSpeak NG pronounce a word, and tells where each of its phonemes lies.

The library is called directly because the command does not give the phonemes' positions.
"""

import ctypes
import functools
import os
from array import array
from pathlib import Path

RATE = 22050
PERIOD = 146  # samples in one cycle of the voice's only note
VOICE = Path(__file__).with_name("monotone.voice")

_SYNCHRONOUS_OUTPUT = 2
_REPORT_PHONEMES = 1
_INPUT_IS_PHONEMES = 0x100
_END_OF_EVENTS = 0
_PHONEME_EVENT = 7


class _Event(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("message", ctypes.c_uint),
        ("text_position", ctypes.c_int),
        ("length", ctypes.c_int),
        ("milliseconds", ctypes.c_int),
        ("sample", ctypes.c_int),
        ("user_data", ctypes.c_void_p),
        ("phoneme", ctypes.c_char * 8),
    ]


_Receiver = ctypes.CFUNCTYPE(
    ctypes.c_int, ctypes.POINTER(ctypes.c_short), ctypes.c_int, ctypes.POINTER(_Event)
)


@functools.cache
def _library():
    library = ctypes.CDLL("libespeak-ng.so.1")
    if library.espeak_Initialize(_SYNCHRONOUS_OUTPUT, 0, None, _REPORT_PHONEMES) != RATE:
        raise RuntimeError("eSpeak NG does not start")
    # eSpeak NG turns the path of a voice file to lower case and cuts it at 60 characters, so it is
    # given the bare name, from the voice's own folder.
    home = os.getcwd()
    os.chdir(VOICE.parent)
    try:
        failed = library.espeak_SetVoiceByFile(VOICE.name.encode())
    finally:
        os.chdir(home)
    if failed:
        raise RuntimeError(f"eSpeak NG cannot read {VOICE}")
    return library


def pronounce(phonemes):
    """Returns the samples, and the start of each phoneme followed by the end of the last."""
    samples, marks = array("f"), []

    @_Receiver
    def receive(block, count, events):
        if block:
            samples.extend(value / 32768 for value in block[:count])
        index = 0
        while events[index].type != _END_OF_EVENTS:
            if events[index].type == _PHONEME_EVENT:
                marks.append((events[index].phoneme.decode(), events[index].sample))
            index += 1
        return 0

    text = f"[[{'|'.join(phonemes)}]]\0".encode()
    _library().espeak_SetSynthCallback(receive)
    _library().espeak_Synth(
        text, ctypes.c_size_t(len(text)), 0, 0, 0, _INPUT_IS_PHONEMES, None, None
    )
    # The glide that eSpeak puts after an "i" counts as part of the "i".
    starts = [sample for name, sample in marks if name[0] not in ";_"]
    if len(starts) != len(phonemes):
        raise ValueError(f"eSpeak NG does not say {phonemes} as written")
    return samples, starts + [next(sample for name, sample in marks if name[0] == "_")]
