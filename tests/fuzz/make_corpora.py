#!/usr/bin/env python3
"""Writes the seed corpora of the picture, sound and font fuzz targets (standard library only): small real files of
every kind the loaders meet, and edge cases that keep a format's signature while its header fields lie. Reruns give
byte-identical files. Crashes found later are added beside these by hand, once mended.

    tests/fuzz/make_corpora.py        (from anywhere; writes tests/fuzz/corpus/{picture_load,sound_load,font_face})
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def copy(source, target, name):
    with open(os.path.join(ROOT, source), "rb") as original:
        write(target, name, original.read())


# Pictures -------------------------------------------------------------------------------------------------------

def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, colour_type, depth, rows, interlace=0, extra=b"", ihdr_size=None):
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace)
    data = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    head = png_chunk(b"IHDR", ihdr) if ihdr_size is None else struct.pack(">I", ihdr_size) + b"IHDR" + ihdr + b"\0" * 4
    return b"\x89PNG\r\n\x1a\n" + head + extra + png_chunk(b"IDAT", data) + png_chunk(b"IEND", b"")


def pictures():
    rgba = [bytes((x * 60, y * 60, 128, 255) if (x + y) % 2 else (255, 0, 255, 255)) * 1 for y in range(4)
            for x in range(4)]
    rgba_rows = [b"".join(rgba[y * 4:(y + 1) * 4]) for y in range(4)]
    rgb_rows = [bytes([255, 0, 255, 10, 20, 30, 200, 200, 200]) for _ in range(3)]
    write("picture_load", "rgba_4x4.png", png(4, 4, 6, 8, rgba_rows))
    write("picture_load", "rgb_3x3.png", png(3, 3, 2, 8, rgb_rows))
    write("picture_load", "grey16_2x2.png", png(2, 2, 0, 16, [b"\x00\x00\xff\xff", b"\x80\x00\x12\x34"]))
    write("picture_load", "grey_alpha_2x1.png", png(2, 1, 4, 8, [b"\x10\xff\x20\x00"]))
    palette = png_chunk(b"PLTE", bytes([255, 0, 255, 0, 0, 0, 9, 99, 199])) + png_chunk(b"tRNS", b"\xff\x80")
    write("picture_load", "palette_4bit_3x2.png", png(3, 2, 3, 4, [b"\x01\x20", b"\x21\x00"], extra=palette))
    write("picture_load", "interlaced_5x5.png", png(5, 5, 2, 8, [bytes(15)] * 5 + [bytes(15)] * 10, interlace=1))
    for source in ("keyed.png", "palette.png", "button150.png"):
        copy("tests/fixtures/textures/" + source, "picture_load", "fixture_" + source)
    copy("assets/textures/particle01.png", "picture_load", "particle01.png")
    # Signature kept, header fields broken.
    write("picture_load", "bad_ihdr_4096_square_no_data.png", png(4096, 4096, 6, 8, [b""]))
    write("picture_load", "bad_ihdr_depth_3.png", png(2, 2, 2, 3, [bytes(6)] * 2))
    write("picture_load", "bad_ihdr_colour_type_5.png", png(2, 2, 5, 8, [bytes(8)] * 2))
    write("picture_load", "bad_ihdr_size_claim.png", png(2, 2, 6, 8, [bytes(8)] * 2, ihdr_size=0x7FFFFFF0))
    write("picture_load", "bad_palette_missing.png", png(3, 2, 3, 8, [bytes(3)] * 2))
    write("picture_load", "bad_rows_short.png", png(8, 8, 6, 8, [bytes(8)] * 2))
    whole = png(4, 4, 6, 8, rgba_rows)
    write("picture_load", "bad_half_truncated.png", whole[:len(whole) // 2])


# Sounds ---------------------------------------------------------------------------------------------------------

def wav_format(tag, channels, rate, bits, block_align=None, byte_rate=None, extra=b""):
    block_align = channels * bits // 8 if block_align is None else block_align
    byte_rate = rate * block_align if byte_rate is None else byte_rate
    return struct.pack("<HHIIHH", tag, channels, rate, byte_rate, block_align, bits) + extra


def wav(fmt, data, extra_chunks=b""):
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + extra_chunks
    body += b"data" + struct.pack("<I", len(data)) + data + b"\0" * (len(data) % 2)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def tone(samples, rate=8000, amplitude=12000):
    return [int(amplitude * math.sin(2 * math.pi * 440 * i / rate)) for i in range(samples)]


def sounds():
    mono = tone(200)
    write("sound_load", "pcm16_mono.wav", wav(wav_format(1, 1, 8000, 16), struct.pack("<200h", *mono)))
    stereo = struct.pack("<400h", *[s for v in mono for s in (v, -v)])
    write("sound_load", "pcm16_stereo_list.wav",
          wav(wav_format(1, 2, 8000, 16), stereo, extra_chunks=b"LIST" + struct.pack("<I", 4) + b"INFO"))
    write("sound_load", "pcm8_mono.wav", wav(wav_format(1, 1, 11025, 8), bytes((v >> 8) + 128 for v in mono)))
    write("sound_load", "pcm24_mono.wav",
          wav(wav_format(1, 1, 8000, 24), b"".join(struct.pack("<i", v << 8)[:3] for v in mono[:50])))
    write("sound_load", "float32_mono.wav", wav(wav_format(3, 1, 8000, 32), struct.pack("<50f", *[v / 32768 for v in mono[:50]])))
    extensible = struct.pack("<HHI", 22, 16, 4) + struct.pack("<H", 1) + b"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71"
    write("sound_load", "extensible_pcm16.wav", wav(wav_format(0xFFFE, 1, 8000, 16, extra=extensible), struct.pack("<50h", *mono[:50])))
    write("sound_load", "mulaw_mono.wav", wav(wav_format(7, 1, 8000, 8), bytes(range(0, 256, 4))))
    copy("assets/audio/jump.mp3", "sound_load", "jump.mp3")
    for source in ("huge_claim.wav", "zero_channels.wav", "huge_rate.wav", "four_bytes.mp3"):
        copy("tests/fixtures/audio/" + source, "sound_load", "bad_" + source)
    pcm = struct.pack("<50h", *mono[:50])
    # Chunks that fit, format fields that lie.
    write("sound_load", "bad_nine_channels.wav", wav(wav_format(1, 9, 8000, 16), pcm))
    write("sound_load", "bad_block_align_0.wav", wav(wav_format(1, 1, 8000, 16, block_align=0), pcm))
    write("sound_load", "bad_byte_rate_0.wav", wav(wav_format(1, 1, 8000, 16, byte_rate=0), pcm))
    write("sound_load", "bad_bits_0.wav", wav(wav_format(1, 1, 8000, 0, block_align=2), pcm))
    write("sound_load", "bad_adpcm.wav", wav(wav_format(2, 1, 8000, 4, block_align=256, byte_rate=4096), pcm))
    write("sound_load", "bad_format_after_data.wav",
          b"RIFF" + struct.pack("<I", 4 + 8 + len(pcm) + 8 + 16) + b"WAVE" + b"data" + struct.pack("<I", len(pcm)) +
          pcm + b"fmt " + struct.pack("<I", 16) + wav_format(1, 1, 8000, 16))
    whole = wav(wav_format(1, 1, 8000, 16), struct.pack("<200h", *mono))
    write("sound_load", "bad_half_truncated.wav", whole[:len(whole) // 2])
    with open(os.path.join(ROOT, "assets", "audio", "jump.mp3"), "rb") as source:
        mp3 = source.read()
    write("sound_load", "bad_half_truncated.mp3", mp3[:len(mp3) // 2])
    frame_at = mp3.find(b"\xff\xfb") if b"\xff\xfb" in mp3 else mp3.find(b"\xff\xf3")
    broken = bytearray(mp3)
    if frame_at >= 0:
        broken[frame_at + 2] = 0xFC  # bitrate index 15 (forbidden), sample rate index 3 (reserved)
    write("sound_load", "bad_frame_header.mp3", bytes(broken))
    write("sound_load", "bad_id3_size_claim.mp3", b"ID3\x04\x00\x00\x7f\x7f\x7f\x7f" + mp3[:64])


# Fonts ----------------------------------------------------------------------------------------------------------

def fonts():
    for source in ("tiny.ttf", "tall_cell.ttf", "wide_advance.ttf"):
        copy("tests/fixtures/fonts/" + source, "font_face", source)
    copy("assets/fonts/Galapogos BRK.ttf", "font_face", "Galapogos BRK.ttf")
    with open(os.path.join(ROOT, "tests", "fixtures", "fonts", "tiny.ttf"), "rb") as source:
        tiny = source.read()
    write("font_face", "bad_half_truncated.ttf", tiny[:len(tiny) // 2])
    tables = {tiny[12 + 16 * i:16 + 16 * i]: 12 + 16 * i for i in range(struct.unpack(">H", tiny[4:6])[0])}

    def patched(tag, field_at, value_format, value):
        record = tables[tag]
        offset = struct.unpack(">I", tiny[record + 8:record + 12])[0]
        data = bytearray(tiny)
        struct.pack_into(value_format, data, offset + field_at, value)
        return bytes(data)

    write("font_face", "bad_head_units_per_em_0.ttf", patched(b"head", 18, ">H", 0))
    write("font_face", "bad_maxp_glyphs_65535.ttf", patched(b"maxp", 4, ">H", 65535))
    write("font_face", "bad_hhea_metrics_count_0.ttf", patched(b"hhea", 34, ">H", 0))
    write("font_face", "bad_loca_long_format.ttf", patched(b"head", 50, ">h", 1))
    record = tables[b"glyf"]
    data = bytearray(tiny)
    struct.pack_into(">I", data, record + 12, 0x7FFFFFFF)  # the glyph table claims 2 GB
    write("font_face", "bad_glyf_length_claim.ttf", bytes(data))


pictures()
sounds()
fonts()
