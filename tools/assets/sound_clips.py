"""Synthesises the two short sound clips: a bright two-note chime and a low buzz."""

import math
import struct
import wave

RATE = 44100


def _tone(frequency, seconds, volume, harmonics=(1.0,), attack=0.005, release=None):
    """Samples of one note with a fast attack and an exponential fade."""
    count = int(RATE * seconds)
    release = release or seconds / 4
    samples = []
    for n in range(count):
        t = n / RATE
        envelope = min(1.0, t / attack) * math.exp(-t / release)
        value = sum(a * math.sin(2 * math.pi * frequency * (k + 1) * t) for k, a in enumerate(harmonics))
        samples.append(volume * envelope * value / sum(harmonics))
    return samples


def _mix_at(track, samples, start_seconds):
    start = int(RATE * start_seconds)
    needed = start + len(samples)
    if len(track) < needed:
        track.extend([0.0] * (needed - len(track)))
    for i, s in enumerate(samples):
        track[start + i] += s


def word_valid():
    track = []
    _mix_at(track, _tone(880.0, 0.18, 0.5, (1.0, 0.3, 0.1)), 0.0)    # A5
    _mix_at(track, _tone(1318.5, 0.30, 0.5, (1.0, 0.3, 0.1)), 0.08)  # E6
    return track


def word_invalid():
    track = []
    _mix_at(track, _tone(196.0, 0.16, 0.45, (1.0, 0.5, 0.33, 0.25), release=0.12), 0.0)
    _mix_at(track, _tone(155.6, 0.26, 0.45, (1.0, 0.5, 0.33, 0.25), release=0.12), 0.12)
    return track


def write_wav(path, samples):
    """16-bit mono PCM; the wave module writes no date or other varying field."""
    peak = max(1.0, max(abs(s) for s in samples))
    frames = b"".join(struct.pack("<h", round(32767 * s / peak)) for s in samples)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def write_all(folder):
    write_wav(folder + "/word_valid.wav", word_valid())
    write_wav(folder + "/word_invalid.wav", word_invalid())
    return ["word_valid.wav", "word_invalid.wav"]
