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
--     "H264"/"MPEG4" (the older players) or "H264 High"/"HEVC" (today's), audio codec
--     "AAC"/"MP3" or "AAC+AC3" (AAC stereo, then the source's 5.1), channels "Mono"/"Stereo".
--   * A row is either "Video" with AAC audio (the iPod MP4 container takes no MP3) or
--     "Music" with AAC (an .m4a) and MP3 (an .mp3), never both, because each list is
--     chosen independently and every combination must work.
--   * Every device type that plays music (each of them) has a "Music" row offering both
--     audio codecs, MP3 preselected.
--   * Every combination of the row's choices plays on every model the device type names.
--   * H.264 only at widths the builder signals a level for: 320 (level 1.3, VBV maxrate
--     768 kbit/s, so no H.264 bit rate above 768 at that width), 480 and 640 (level 3.0),
--     1280 (level 3.1, at most 30 frames per second at 1280x720); "H264 High" and "HEVC"
--     at the level the size, rate and bit rate need, within the device's.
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

-- iPhone and iPad of today (iPhone 5s and later, every iPad Air, iPad mini 2 and later,
-- iPod touch 6G and later; the oldest of them set the limits): H.264 High profile up to
-- 1920x1080 at 60 fps (level 4.2), AAC-LC stereo. Written as a plain MP4.
INSERT INTO t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, v_framerate, a_codec, a_channel, a_bitrate, a_rate) VALUES
    ('iPhone & iPad', '00HD 1080p',
     'Video*', 'H264 High*', '1920x1080*;1280x720', '5000;6000*;8000;10000', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC*', 'Mono;Stereo*', '128;160*;192;256', '44100;48000*'),
    ('iPhone & iPad', '01HD 720p',
     'Video*', 'H264 High*', '1280x720*', '2500;3500*;5000', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC*', 'Mono;Stereo*', '128;160*;192', '44100;48000*'),
    ('iPhone & iPad', '02Small File',
     'Video*', 'H264 High*', '960x540*;640x360', '800;1200*;1800', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC*', 'Mono;Stereo*', '64;96*;128', '44100*;48000'),
    ('iPhone & iPad', '03Music Only (MP3)',
     'Music*', 'H264 High*', '1280x720*', '3500*', '29.97*',
     'AAC;MP3*', 'Mono;Stereo*', '128;160;192*;256;320', '32000;44100*;48000');

-- The same players with HEVC (iPhone 7, iPad Pro 2017 and later decode it in hardware,
-- 3840x2160 at 60 fps): HEVC Main, Main 10 for HDR sources (HDR10 or HLG kept), through
-- libx265, tagged hvc1, at about half the H.264 rate for the same picture. 1080p comes first:
-- the phones' screens show no more, and 4K takes several times as long to make.
INSERT INTO t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, v_framerate, a_codec, a_channel, a_bitrate, a_rate) VALUES
    ('iPhone & iPad (HEVC)', '00HD 1080p',
     'Video*', 'HEVC*', '1920x1080*;1280x720', '2500;3000*;4000;5000', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC*', 'Mono;Stereo*', '128;160*;192;256', '44100;48000*'),
    ('iPhone & iPad (HEVC)', '01HD 4K',
     'Video*', 'HEVC*', '3840x2160*;2560x1440', '10000;12000*;16000;20000', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC*', 'Mono;Stereo*', '128;160*;192;256', '44100;48000*'),
    ('iPhone & iPad (HEVC)', '02Small File',
     'Video*', 'HEVC*', '960x540*;640x360', '400;600*;900', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC*', 'Mono;Stereo*', '64;96*;128', '44100*;48000'),
    ('iPhone & iPad (HEVC)', '03Music Only (MP3)',
     'Music*', 'HEVC*', '1920x1080*', '3000*', '29.97*',
     'AAC;MP3*', 'Mono;Stereo*', '128;160;192*;256;320', '32000;44100*;48000');

-- Apple TV 4K (every generation): HEVC Main and Main 10 (HDR10, HLG) up to 3840x2160 at
-- 60 fps, H.264 High up to 1080p60. Apple TV HD (4th generation): H.264 High up to 1080p60
-- (level 4.2). Both play AAC stereo and AC-3 / E-AC-3 5.1: the AAC track every player reads
-- comes first, the source's 5.1 follows as a second track ("AAC+AC3").
INSERT INTO t_profile (t_name, m_name, format, v_codec, v_size, v_bitrate, v_framerate, a_codec, a_channel, a_bitrate, a_rate) VALUES
    ('Apple TV 4K', '00HD 4K (HEVC)',
     'Video*', 'HEVC*', '3840x2160*;2560x1440;1920x1080', '10000;12000*;16000;20000', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC+AC3*;AAC', 'Stereo*', '160*;192;256', '44100;48000*'),
    ('Apple TV 4K', '01HD 1080p (HEVC)',
     'Video*', 'HEVC*', '1920x1080*;1280x720', '2500;3000*;4000;5000', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC+AC3*;AAC', 'Stereo*', '160*;192;256', '44100;48000*'),
    ('Apple TV 4K', '02HD 1080p (H.264)',
     'Video*', 'H264 High*', '1920x1080*;1280x720', '5000;6000*;8000;10000', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC+AC3*;AAC', 'Stereo*', '160*;192;256', '44100;48000*'),
    ('Apple TV 4K', '03Music Only (MP3)',
     'Music*', 'HEVC*', '1920x1080*', '3000*', '29.97*',
     'AAC;MP3*', 'Mono;Stereo*', '128;160;192*;256;320', '32000;44100*;48000'),
    ('Apple TV HD', '00HD 1080p',
     'Video*', 'H264 High*', '1920x1080*;1280x720', '5000;6000*;8000;10000', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC+AC3*;AAC', 'Stereo*', '160*;192;256', '44100;48000*'),
    ('Apple TV HD', '01HD 720p',
     'Video*', 'H264 High*', '1280x720*', '2500;3500*;5000', '23.976;24;25;29.97;30;50;59.94;60;Source*',
     'AAC+AC3*;AAC', 'Stereo*', '160*;192;256', '44100;48000*'),
    ('Apple TV HD', '02Music Only (MP3)',
     'Music*', 'H264 High*', '1280x720*', '3500*', '29.97*',
     'AAC;MP3*', 'Mono;Stereo*', '128;160;192*;256;320', '32000;44100*;48000');

COMMIT;
