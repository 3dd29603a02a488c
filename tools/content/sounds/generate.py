#!/usr/bin/python3
"""Synthesises every game sound into assets/Sounds/ as mono 22050 Hz OGG.

Effects and the background tune come from sox, voice lines from festival's HTS voice.
Every sox call runs with -R (fixed random seed, fixed dither) and oggenc gets a
fixed serial, so a second run writes the same bytes.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "assets", "Sounds")
RATE = "22050"

# Sound name of the sound manager -> file (resource path under assets/, no extension).
SOUND_TABLE = {
    "button": "Sounds/button_click",
    "idle": "Sounds/idle_loop",
    "close": "Sounds/close",
    "chose": "Sounds/voice_choose_your_salon",
    "beauty": "Sounds/voice_beauty_salon",
    "paint": "Sounds/voice_face_painting",
    "dress": "Sounds/voice_dress_up",
    "pick": "Sounds/voice_pick_your_girl",
    "make": "Sounds/voice_make_my_face_beautiful",
    "swipe": "Sounds/swipe",
    "interact": "Sounds/pick_up",
    "shower": "Sounds/shower_water",
    "natural": "Sounds/voice_natural_mask",
    "steam": "Sounds/steam_hiss",
    "pimples": "Sounds/voice_no_more_pimples",
    "ouch!": "Sounds/voice_ouch",
    "brows!": "Sounds/voice_cool_brows",
    "scissors": "Sounds/scissors_snip",
    "action": "Sounds/action_complete",
    "camera": "Sounds/camera_shutter",
    "sparkle": "Sounds/sparkle_done",
    "puton": "Sounds/item_on",
    "celebrate": "Sounds/celebration",
    "saved": "Sounds/voice_picture_saved",
}
DEFAULT_SOUND = "Sounds/default_pop"

# Every spoken line, written once: the English the voice says and the captions it ships with
# (Sounds/sounds.json, "captions", by clip name).
VOICE_LINES = {
    "voice_choose_your_salon": {"en": "Choose your salon!", "zh": "选一家沙龙吧！"},
    "voice_beauty_salon": {"en": "Beauty salon!", "zh": "美容院！"},
    "voice_face_painting": {"en": "Face painting!", "zh": "脸部彩绘！"},
    "voice_dress_up": {"en": "Dress up!", "zh": "换装！"},
    "voice_pick_your_girl": {"en": "Pick your girl!", "zh": "选一个女孩吧！"},
    "voice_make_my_face_beautiful": {"en": "Make my face beautiful!", "zh": "让我的脸变漂亮吧！"},
    "voice_natural_mask": {"en": "Natural mask!", "zh": "天然面膜！"},
    "voice_no_more_pimples": {"en": "Wow, no more pimples!", "zh": "哇，痘痘都不见了！"},
    "voice_ouch": {"en": "Ouch! I needed that!", "zh": "哎哟！不过我正需要这个！"},
    "voice_cool_brows": {"en": "Cool brows!", "zh": "眉毛好酷！"},
    "voice_picture_saved": {"en": "Your picture is saved!", "zh": "你的图片保存好了！"},
}

SHOUTS = {
    "shout_wow": {"en": "Wow!", "zh": "哇！"},
    "shout_yay": {"en": "Yay!", "zh": "耶！"},
    "shout_hooray": {"en": "Hooray!", "zh": "好耶！"},
    "shout_beautiful": {"en": "Beautiful!", "zh": "真美！"},
    "shout_amazing": {"en": "Amazing!", "zh": "太棒了！"},
    "shout_so_pretty": {"en": "So pretty!", "zh": "好漂亮！"},
    "shout_i_love_it": {"en": "I love it!", "zh": "我好喜欢！"},
}


def sox(*arguments):
    subprocess.run(["sox", "-R", "-V1", *arguments], check=True)


def encode(wav, name):
    target = os.path.join(OUT, name + ".ogg")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--serial", "1", "-q", "3", "-o", target, wav], check=True)


class Workshop:
    """A scratch folder for intermediate WAV files."""

    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def path(self, label="part"):
        self.count += 1
        return os.path.join(self.folder, f"{label}_{self.count:04d}.wav")

    def synth(self, seconds, *generator_and_effects):
        wav = self.path("synth")
        sox("-n", "-r", RATE, "-c", "1", "-b", "16", wav, "synth", str(seconds), *generator_and_effects)
        return wav

    def silence(self, seconds):
        return self.synth(seconds, "sine", "0", "vol", "0")

    def mix(self, *wavs):
        if len(wavs) == 1:
            return wavs[0]
        wav = self.path("mix")
        sox("-m", *wavs, wav)
        return wav

    def join(self, *wavs):
        wav = self.path("join")
        sox(*wavs, wav)
        return wav

    def process(self, source, *effects):
        wav = self.path("fx")
        sox(source, "-r", RATE, "-c", "1", "-b", "16", wav, *effects)
        return wav

    def finish(self, source, name, gain_db="-1"):
        """Normalises and encodes one clip."""
        encode(self.process(source, "norm", gain_db), name)


def note_frequency(note):
    """'C5' or 'F#4' -> Hz, equal temperament on A4 = 440."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = names[note[0]]
    rest = note[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semitone + 12 * (octave - 4)) / 12)


def bell(shop, note, seconds, volume=1.0):
    """A soft music-box tone: a sine with a quiet octave, fast attack, long decay."""
    frequency = note_frequency(note)
    decay = f"{seconds - 0.006:.4f}"
    fundamental = shop.synth(seconds, "sine", f"{frequency:.3f}", "fade", "l", "0.005", str(seconds), decay)
    octave = shop.synth(seconds, "sine", f"{frequency * 2:.3f}", "fade", "l", "0.005", str(seconds), decay, "vol", "0.25")
    return shop.process(shop.mix(fundamental, octave), "vol", f"{volume:.3f}")


def pad(shop, notes, seconds, volume):
    """A warm chord held under the melody, swelling in and out inside its bar."""
    tones = [shop.synth(seconds, "triangle", f"{note_frequency(n):.3f}", "fade", "h", str(seconds * 0.3), str(seconds), str(seconds * 0.35)) for n in notes]
    return shop.process(shop.mix(*tones), "lowpass", "900", "vol", f"{volume:.3f}")


def idle_loop(shop):
    """24 s gentle tune in C major. The tune is rendered twice with its reverb
    and the second pass is kept, so the reverb tail of the end already sounds
    at the start and the loop point is seamless."""
    beat = 0.5  # 120 steps per minute, eighth-note arpeggios
    bars = [
        (["C4", "E4", "G4"], ["C5", "E5", "G5", "E5", "C6", "G5", "E5", "G5"]),
        (["A3", "C4", "E4"], ["A4", "C5", "E5", "C5", "A5", "E5", "C5", "E5"]),
        (["F3", "A3", "C4"], ["F4", "A4", "C5", "A4", "F5", "C5", "A4", "C5"]),
        (["G3", "B3", "D4"], ["G4", "B4", "D5", "B4", "G5", "D5", "B4", "D5"]),
        (["C4", "E4", "G4"], ["E5", "G5", "C6", "G5", "E5", "D5", "C5", "D5"]),
        (["A3", "C4", "E4"], ["C5", "E5", "A5", "E5", "C5", "B4", "A4", "B4"]),
        (["F3", "A3", "C4"], ["A4", "C5", "F5", "C5", "A4", "G4", "F4", "A4"]),
        (["G3", "B3", "D4"], ["B4", "D5", "G5", "F5", "D5", "B4", "G4", "B4"]),
        (["C4", "E4", "G4"], ["C5", "G4", "E5", "G4", "G5", "E5", "C5", "G4"]),
        (["F3", "A3", "C4"], ["F5", "C5", "A4", "C5", "F5", "A5", "F5", "C5"]),
        (["G3", "B3", "D4"], ["D5", "B4", "G4", "B4", "D5", "G5", "F5", "D5"]),
        (["C4", "E4", "G4"], ["E5", "C5", "G4", "C5", "E5", "G5", "E5", "D5"]),
    ]
    step = beat / 2
    bar_seconds = step * 8
    melody_bars, pad_bars = [], []
    for chord, melody in bars:
        melody_bars.append(shop.join(*[bell(shop, n, step, 0.55) for n in melody]))
        pad_bars.append(pad(shop, chord, bar_seconds, 0.16))
    tune = shop.mix(shop.join(*melody_bars), shop.join(*pad_bars))
    twice = shop.join(tune, tune)
    length = bar_seconds * len(bars)
    wet = shop.process(twice, "reverb", "40", "50", "60", "100", "0", "-4")
    loop = shop.process(wet, "trim", f"{length:.4f}", f"{length:.4f}")
    shop.finish(loop, "idle_loop", "-3")


def effects(shop):
    click = shop.mix(
        shop.synth(0.05, "sine", "1400-700", "fade", "l", "0", "0.05", "0.045"),
        shop.synth(0.05, "square", "2600", "fade", "l", "0", "0.05", "0.048", "vol", "0.15"),
    )
    shop.finish(shop.process(click, "lowpass", "5000"), "button_click", "-3")

    shop.finish(shop.synth(0.12, "sine", "600-1100", "fade", "q", "0.002", "0.12", "0.1"), "default_pop", "-4")

    close = shop.synth(0.28, "sine", "1100-320", "fade", "q", "0.005", "0.28", "0.2")
    shop.finish(shop.process(close, "tremolo", "30", "20"), "close", "-3")

    whoosh = shop.synth(0.38, "pinknoise", "fade", "h", "0.16", "0.38", "0.2")
    shop.finish(shop.process(whoosh, "bandpass", "1500", "1.2q", "phaser", "0.8", "0.74", "3", "0.4", "0.5", "-t"), "swipe", "-4")

    pick_up = shop.join(
        shop.synth(0.07, "sine", "520-780", "fade", "q", "0.003", "0.07", "0.02"),
        shop.synth(0.11, "sine", "780-1250", "fade", "q", "0.003", "0.11", "0.08"),
    )
    shop.finish(pick_up, "pick_up", "-3")

    rush = shop.synth(3.0, "pinknoise", "fade", "h", "0.15", "3.0", "0.25")
    droplets = shop.synth(3.0, "sine", "1800", "tremolo", "23", "90", "vol", "0.05")
    shower = shop.mix(shop.process(rush, "highpass", "700", "lowpass", "7000", "tremolo", "11", "25"), droplets)
    shop.finish(shower, "shower_water", "-6")

    hiss = shop.synth(2.5, "whitenoise", "fade", "h", "0.2", "2.5", "0.5")
    shop.finish(shop.process(hiss, "highpass", "3000", "tremolo", "3", "30"), "steam_hiss", "-8")

    def snip():
        blade = shop.synth(0.035, "whitenoise", "fade", "l", "0", "0.035", "0.03")
        ring = shop.synth(0.06, "sine", "4200", "fade", "l", "0", "0.06", "0.058", "vol", "0.4")
        return shop.mix(shop.process(blade, "highpass", "2500"), ring)
    shop.finish(shop.join(snip(), shop.silence(0.09), snip(), shop.silence(0.05)), "scissors_snip", "-3")

    chime = shop.join(
        bell(shop, "C6", 0.12), bell(shop, "E6", 0.12), shop.mix(bell(shop, "G6", 0.7), bell(shop, "C7", 0.7, 0.5)),
    )
    shop.finish(shop.process(chime, "reverb", "30", "50", "50"), "action_complete", "-2")

    def shutter_click(cut):
        body = shop.synth(0.045, "whitenoise", "fade", "l", "0", "0.045", "0.04")
        return shop.process(body, "bandpass", cut, "1q")
    shutter = shop.join(shutter_click("3200"), shop.silence(0.07), shutter_click("1800"), shop.silence(0.08))
    shop.finish(shutter, "camera_shutter", "-2")

    # A job done: a quick glittering run up the scale with a shimmer on top.
    run = shop.join(*[bell(shop, note, 0.07, 0.8) for note in ("G5", "C6", "E6", "G6")],
                    shop.mix(bell(shop, "C7", 0.5), bell(shop, "E7", 0.5, 0.4)))
    shimmer = shop.synth(0.78, "sine", "5200", "tremolo", "28", "80", "fade", "h", "0.2", "0.78", "0.5", "vol", "0.06")
    shop.finish(shop.process(shop.mix(run, shimmer), "reverb", "35", "50", "60"), "sparkle_done", "-3")

    # An item on: a soft pop and a bright two-note ding.
    pop = shop.synth(0.08, "sine", "300-900", "fade", "q", "0.002", "0.08", "0.05")
    ding = shop.join(bell(shop, "E6", 0.09, 0.7), bell(shop, "A6", 0.3, 0.8))
    shop.finish(shop.process(shop.join(pop, ding), "reverb", "20", "50", "40"), "item_on", "-4")

    # The picture saved: a little fanfare over a held chord, bells on top.
    def brass(note, seconds, volume):
        tone = shop.synth(seconds, "sawtooth", f"{note_frequency(note):.3f}", "fade", "q", "0.02", str(seconds), str(seconds * 0.4))
        return shop.process(tone, "lowpass", "2400", "vol", f"{volume:.3f}")
    fanfare = shop.join(brass("G4", 0.14, 0.5), brass("C5", 0.14, 0.5), brass("E5", 0.14, 0.5),
                        shop.mix(brass("G5", 0.9, 0.55), brass("E5", 0.9, 0.35), brass("C5", 0.9, 0.35)))
    sparkles = shop.join(shop.silence(0.42), *[bell(shop, note, 0.1, 0.6) for note in ("C7", "G6", "E7", "C7", "G7")])
    shop.finish(shop.process(shop.mix(fanfare, sparkles), "reverb", "40", "50", "70"), "celebration", "-2")


# Festival's US English female HTS voice, a little slower than she reads by default so a child
# follows, and raised three semitones for a girl's voice. Measured against espeak-ng and flite's
# slt (tools/content/sounds/README.md).
HTS_VOICE = "(voice_cmu_us_slt_arctic_hts)"
HTS_SLOWER = "(set! hts_engine_params (append hts_engine_params '((\"-r\" 0.88))))"
PITCH_CENTS = "300"
# Every line is brought to the same loudness (RMS), its peaks kept below -1 dBFS.
SPEECH_RMS_DB = -17.0
PEAK_CEILING_DB = -1.0


def levels(wav):
    """(RMS level, peak level) in dBFS, as sox stats reports them."""
    report = subprocess.run(["sox", "-R", wav, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    values = {}
    for line in report.splitlines():
        label, _, value = line.rpartition(" ")
        values[label.strip()] = value
    return float(values["RMS lev dB"]), float(values["Pk lev dB"])


def speak(shop, text, name):
    script = shop.path("script") + ".txt"
    with open(script, "w", encoding="utf-8") as stream:
        stream.write(text)
    raw = shop.path("voice")
    subprocess.run(["text2wave", "-eval", HTS_VOICE, "-eval", HTS_SLOWER, script, "-o", raw], check=True)
    spoken = shop.process(
        raw,
        "pitch", PITCH_CENTS,
        "silence", "1", "0.02", "0.5%",
        "reverse", "silence", "1", "0.02", "0.5%", "reverse",
        "pad", "0.02", "0.05",
        "reverb", "18", "50", "30",
    )
    rms, peak = levels(spoken)
    gain = min(SPEECH_RMS_DB - rms, PEAK_CEILING_DB - peak)
    encode(shop.process(spoken, "gain", f"{gain:.2f}"), name)


def main():
    for tool in ("sox", "oggenc", "text2wave"):
        if shutil.which(tool) is None:
            sys.exit(f"sounds: {tool} is missing (apt-get install sox vorbis-tools festival festvox-us-slt-hts)")
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    os.makedirs(OUT)
    with tempfile.TemporaryDirectory(prefix="pelmora-sounds-") as folder:
        shop = Workshop(folder)
        effects(shop)
        for name, line in VOICE_LINES.items():
            speak(shop, line["en"], name)
        for name, line in SHOUTS.items():
            speak(shop, line["en"], "shouts/" + name)
        idle_loop(shop)
    table = {
        "sounds": SOUND_TABLE,
        "default": DEFAULT_SOUND,
        "shouts": ["Sounds/shouts/" + name for name in SHOUTS],
        "loop": ["idle"],
        "captions": {**VOICE_LINES, **SHOUTS},
    }
    with open(os.path.join(OUT, "sounds.json"), "w", encoding="utf-8") as stream:
        json.dump(table, stream, indent=2, ensure_ascii=False)
        stream.write("\n")


if __name__ == "__main__":
    main()
