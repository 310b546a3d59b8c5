-- The device profiles installed with Clipvane Pro as ipodprof.dat (built from this file).
--
-- One row per profile. t_name is the device type; m_name is the profile name behind two
-- characters that only order the profiles of one device (the first one is what choosing
-- the device selects). Every other column is an option list: choices separated by ";",
-- the preselected choice marked with a trailing "*", exactly one star per list.
--
-- Rules every row keeps (tests/profiles_data_test.cpp checks them against
-- profiles/device_limits.json):
--   * Only the words the argument builder knows: format "Video"/"Music", video codec
--     "H264"/"MPEG4", audio codec "AAC"/"MP3", channels "Mono"/"Stereo".
--   * A row is either "Video" with AAC audio (the iPod MP4 container takes no MP3) or
--     "Music" with AAC (an .m4a) and MP3 (an .mp3), never both, because each list is
--     chosen independently and every combination must work.
--   * Every device type that plays music (each of them) has a "Music" row offering both
--     audio codecs, MP3 preselected.
--   * Every combination of the row's choices plays on every model the device type names.
--   * H.264 only at widths the builder signals a level for: 320 (level 1.3, VBV maxrate
--     768 kbit/s, so no H.264 bit rate above 768 at that width), 480 and 640 (level 3.0),
--     1280 (level 3.1, at most 30 frames per second at 1280x720).
--   * Music rows carry single video choices: those items are read-only for audio output.
--   * "Source" is every video row's preselected rate: the source keeps its own rate, so
--     PAL and film are neither repeated nor dropped into judder. It never goes above the
--     highest number the row offers (halving 50 and 59.94/60 where that is 30), so the
--     highest number a row offers is a rate its every size plays.

BEGIN TRANSACTION;

CREATE TABLE t_profile (
    t_name      TEXT NOT NULL,
    m_name      TEXT NOT NULL,
    format      TEXT,
    v_codec     TEXT,
    v_size      TEXT,
    v_bitrate   TEXT,
    v_framerate TEXT,
    a_codec     TEXT,
    a_channel   TEXT,
    a_bitrate   TEXT,
    a_rate      TEXT,
    PRIMARY KEY (t_name, m_name)
);

-- iPod 5G (video), iPod classic, iPod nano 3G. The 5G sets the limits: H.264 Baseline
-- level 1.3 (320x240, 768 kbit/s), MPEG-4 up to 480x480 at 2.5 Mbit/s, 30 fps.
-- The device type's spelling is the options' built-in default and must not change;
-- its first profile carries exactly the built-in default values.
INSERT INTO t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, v_framerate, a_codec, a_channel, a_bitrate, a_rate) VALUES
    ('iPod 5G/Classic/Nano 3', '00Normal Quality',
     'Video*', 'MPEG4*', '320x240*', '768;1000;1200*;1500', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '96;128;160*', '32000;44100;48000*'),
    ('iPod 5G/Classic/Nano 3', '01High Quality',
     'Video*', 'MPEG4*', '320x240*', '1500;2000*;2500', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '128;160*', '44100;48000*'),
    ('iPod 5G/Classic/Nano 3', '02H.264 Normal Quality',
     'Video*', 'H264*', '320x240*', '384;512;640;768*', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '96;128;160*', '32000;44100;48000*'),
    ('iPod 5G/Classic/Nano 3', '03Music Only (MP3)',
     'Music*', 'MPEG4*', '320x240*', '1200*', '29.97*',
     'AAC;MP3*', 'Mono;Stereo*', '128;160;192*;256;320', '32000;44100*;48000');

-- iPhone, iPhone 3G/3GS, iPod touch 1G-3G: 480x320 screen; H.264 Baseline level 3.0 and
-- MPEG-4 both up to 640x480 at 2.5 Mbit/s (640x480 is for TV out).
INSERT INTO t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, v_framerate, a_codec, a_channel, a_bitrate, a_rate) VALUES
    ('iPhone/iPod touch (480x320)', '00Normal Quality',
     'Video*', 'H264*;MPEG4', '480x320*', '768;1000*;1500', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '96;128;160*', '32000;44100;48000*'),
    ('iPhone/iPod touch (480x320)', '01High Quality',
     'Video*', 'H264*;MPEG4', '480x320*;640x480', '1500;2000*;2500', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '128;160*', '44100;48000*'),
    ('iPhone/iPod touch (480x320)', '02Small File',
     'Video*', 'H264*;MPEG4', '320x240*', '384;512*;768', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '64;96*;128', '32000;44100*;48000'),
    ('iPhone/iPod touch (480x320)', '03Music Only (MP3)',
     'Music*', 'H264*', '480x320*', '1000*', '29.97*',
     'AAC;MP3*', 'Mono;Stereo*', '128;160;192*;256;320', '32000;44100*;48000');

-- iPhone 4/4S, iPod touch 4G/5G: H.264 up to 1280x720 at 30 fps (level 3.1); MPEG-4 only
-- up to 640x480 at 2.5 Mbit/s, so rows that offer MPEG-4 stay at 640x480 and below.
INSERT INTO t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, v_framerate, a_codec, a_channel, a_bitrate, a_rate) VALUES
    ('iPhone 4/4S/iPod touch 4G/5G', '00Normal Quality',
     'Video*', 'H264*;MPEG4', '480x320;640x480*', '1000;1500*;2000;2500', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '96;128;160*', '32000;44100;48000*'),
    ('iPhone 4/4S/iPod touch 4G/5G', '01HD 720p',
     'Video*', 'H264*', '1280x720*', '2500;3500*;5000', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '128;160*', '44100;48000*'),
    ('iPhone 4/4S/iPod touch 4G/5G', '02Music Only (MP3)',
     'Music*', 'H264*', '640x480*', '1500*', '29.97*',
     'AAC;MP3*', 'Mono;Stereo*', '128;160;192*;256;320', '32000;44100*;48000');

-- iPad (every model; the first two set the limits): as the iPhone 4.
INSERT INTO t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, v_framerate, a_codec, a_channel, a_bitrate, a_rate) VALUES
    ('iPad', '00Normal Quality',
     'Video*', 'H264*;MPEG4', '640x480*', '1000;1500*;2000;2500', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '96;128;160*', '32000;44100;48000*'),
    ('iPad', '01HD 720p',
     'Video*', 'H264*', '1280x720*', '2500;3500*;5000', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '128;160*', '44100;48000*'),
    ('iPad', '02Music Only (MP3)',
     'Music*', 'H264*', '640x480*', '1500*', '29.97*',
     'AAC;MP3*', 'Mono;Stereo*', '128;160;192*;256;320', '32000;44100*;48000');

-- Apple TV, first and second generation. The first sets most limits: H.264 1280x720 only
-- up to 24 fps (960x540 at 30), at most 5 Mbit/s; MPEG-4 up to 720x432 (the second
-- generation: 640x480), 2.5 Mbit/s. A TV gets the 720p profile first.
INSERT INTO t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, v_framerate, a_codec, a_channel, a_bitrate, a_rate) VALUES
    ('Apple TV', '00HD 720p',
     'Video*', 'H264*', '1280x720*', '3000;4000*;5000', '23.976;24;Source*',
     'AAC*', 'Mono;Stereo*', '128;160*', '44100;48000*'),
    ('Apple TV', '01Normal Quality',
     'Video*', 'H264*;MPEG4', '640x360*', '1500;2000*;2500', '23.976;25;29.97;30;Source*',
     'AAC*', 'Mono;Stereo*', '96;128;160*', '32000;44100;48000*'),
    ('Apple TV', '02Music Only (MP3)',
     'Music*', 'H264*', '640x360*', '2000*', '29.97*',
     'AAC;MP3*', 'Mono;Stereo*', '128;160;192*;256;320', '32000;44100*;48000');

COMMIT;
