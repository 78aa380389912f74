#!/usr/bin/python3
"""The vario tone of a run written by kv42sim --wav, measured against the
tone the instrument says it hands its sound hardware.

    vario_wav_check.py KV42SIM SCENARIO_DIR

Runs SCENARIO_DIR/script.tst with --wav in a scratch folder. Before each
stretch of the run the script prints the time of day and dumps the meters
(D M): the audio on or off, its two pitches in hertz, warble, chop or solid
with the on and off times in ticks of 1/75 s. Each stretch of the WAV file,
placed by the time of day, must sound like that: pitches from the waves'
zero crossings, beep and warble timing from the lengths of the tone's
stretches, silence where the audio is off.
"""
import os
import re
import subprocess
import sys
import tempfile
import wave

import numpy as np

TICKS_PER_SECOND = 75
RATE = 22050
# The dump gives whole hertz; measured over a beep, the pitch is far closer.
HZ_TOLERANCE = 0.5
EDGE = 0.005  # seconds: the loudness ramps at a change, and a stretch may end inside a beep

failures = []


def check(ok, text):
    if not ok:
        failures.append(text)


def read_wav(path):
    with wave.open(path, "rb") as w:
        check(w.getnchannels() == 1, f"channels {w.getnchannels()}, expected mono")
        check(w.getsampwidth() == 2, f"sample width {w.getsampwidth()} bytes, expected 16 bit")
        check(w.getframerate() == RATE, f"sample rate {w.getframerate()}, expected {RATE}")
        return np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float)


TIME = re.compile(r"^; time_of_day = (\d+)$")
ON = re.compile(r"^; Audio ON, High freq (\d+) \(DAC \d+\), Low freq (\d+) \(DAC \d+\)$")
PATTERN = re.compile(r"^;\s+(?:(Warble|Chop) \(on (\d+) off (\d+)\)|(Solid)),")


def stretches(transcript):
    """(start tick, end tick, tone) for each meter dump; tone None when off."""
    times, dumps = [], []
    lines = transcript.splitlines()
    for i, line in enumerate(lines):
        m = TIME.match(line)
        if m:
            times.append(int(m.group(1)))
        elif line == "; Audio OFF":
            dumps.append((len(times), None))
        else:
            m = ON.match(line)
            if m:
                p = PATTERN.match(lines[i + 1])
                kind = p.group(1) or p.group(4)
                on, off = (int(p.group(2)), int(p.group(3))) if p.group(2) else (0, 0)
                dumps.append((len(times), (kind, int(m.group(1)), int(m.group(2)), on, off)))
    # A dump holds from the last time printed before it to the next one.
    return times[0], [(times[n - 1], times[n], tone) for n, tone in dumps]


def up_crossings(x):
    """Fractional sample positions where the wave rises through zero."""
    i = np.nonzero((x[:-1] < 0) & (x[1:] >= 0))[0]
    return i + (-x[i]) / (x[i + 1] - x[i])


def frequency(x):
    t = up_crossings(x)
    return (len(t) - 1) * RATE / (t[-1] - t[0]) if len(t) > 2 else 0.0


def runs(flags):
    """(value, start, length) of the runs of equal values."""
    edges = np.nonzero(np.diff(flags.astype(int)))[0] + 1
    starts = np.concatenate(([0], edges))
    ends = np.concatenate((edges, [len(flags)]))
    return [(bool(flags[s]), s, e - s) for s, e in zip(starts, ends)]


def check_beeps(name, x, hz, on, off):
    # Sounding where the loudest sample of the surrounding period is above
    # half of the stretch's peak.
    period = int(RATE / hz) + 1
    padded = np.pad(np.abs(x), period)
    loud = np.lib.stride_tricks.sliding_window_view(padded, 2 * period + 1).max(axis=1)
    sounding = loud > np.max(np.abs(x)) / 2
    whole = runs(sounding)[1:-1]  # the first and last may be cut by the stretch
    check(len(whole) >= 4, f"{name}: {len(whole)} whole beeps and pauses")
    tolerance = 0.003 * RATE
    for value, start, length in whole:
        expected = (on if value else off) * RATE / TICKS_PER_SECOND
        check(abs(length - expected) <= tolerance,
              f"{name}: {'beep' if value else 'pause'} of {length / RATE:.4f} s at {start / RATE:.3f} s, "
              f"expected {expected / RATE:.4f} s")
        if value:
            part = x[start + int(EDGE * RATE):start + length - int(EDGE * RATE)]
            got = frequency(part)
            check(abs(got - hz) <= HZ_TOLERANCE, f"{name}: beep at {got:.2f} Hz, expected {hz} Hz")
        else:
            part = x[start + int(EDGE * RATE):start + length - int(EDGE * RATE)]
            check(np.max(np.abs(part)) < 50, f"{name}: pause not silent")


def check_warble(name, x, high, low, on, off):
    t = up_crossings(x)
    periods = np.diff(t)
    is_high = RATE / periods > (high + low) / 2
    whole = runs(is_high)[1:-1]
    check(len(whole) >= 4, f"{name}: {len(whole)} whole warble halves")
    for value, start, count in whole:
        begin, end = t[start], t[start + count]
        length = (end - begin) / RATE
        expected = (on if value else off) / TICKS_PER_SECOND
        # Measured from crossing to crossing: one period either way.
        slack = 1.0 / low + 0.001
        check(abs(length - expected) <= slack,
              f"{name}: {'high' if value else 'low'} part of {length:.4f} s, expected {expected:.4f} s")
        # The pitch from the periods inside, away from the changes of pitch.
        hz = RATE * (count - 2) / (t[start + count - 1] - t[start + 1])
        want = high if value else low
        check(abs(hz - want) <= HZ_TOLERANCE, f"{name}: warble at {hz:.2f} Hz, expected {want} Hz")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    sim, scenario = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
    with tempfile.TemporaryDirectory() as work:
        wav = os.path.join(work, "run.wav")
        run = subprocess.run([sim, "-F" + os.path.join(scenario, "script.tst"), "--wav", wav], cwd=work,
                             capture_output=True, text=True, timeout=120)
        check(run.returncode == 0, f"kv42sim ended with {run.returncode}: {run.stderr}")
        x = read_wav(wav)
    start, parts = stretches(run.stdout)
    check(len(parts) >= 6, f"{len(parts)} meter dumps in the transcript")
    last = max(int(m.group(1)) for m in map(TIME.match, run.stdout.splitlines()) if m)
    expected_samples = (last - start) * RATE // TICKS_PER_SECOND
    check(len(x) == expected_samples, f"{len(x)} samples, expected {expected_samples} for the simulated time")

    for begin, end, tone in parts:
        name = f"stretch from {(begin - start) / TICKS_PER_SECOND:.0f} s"
        a = (begin - start) * RATE // TICKS_PER_SECOND + int(EDGE * RATE)
        b = (end - start) * RATE // TICKS_PER_SECOND - int(EDGE * RATE)
        check(b - a > RATE, f"{name}: shorter than a second")
        part = x[a:b]
        if tone is None:
            check(np.max(np.abs(part)) < 50, f"{name}: audio off, but the sound peaks at {np.max(np.abs(part))}")
            continue
        kind, high, low, on, off = tone
        if kind == "Solid":
            # Steady: every 10 ms of the stretch sounds, at the one pitch.
            frames = part[:len(part) // 220 * 220].reshape(-1, 220)
            quiet = np.max(np.abs(frames), axis=1) < np.max(np.abs(part)) / 2
            check(not quiet.any(), f"{name}: a solid tone with gaps")
            got = frequency(part)
            check(abs(got - high) <= HZ_TOLERANCE, f"{name}: {got:.2f} Hz, expected {high} Hz")
        elif kind == "Chop":
            check_beeps(name, part, high, on, off)
        else:
            check_warble(name, part, high, low, on, off)

    for f in failures:
        print("FAIL:", f)
    print(f"{len(parts)} stretches of {len(x) / RATE:.1f} s of sound checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
