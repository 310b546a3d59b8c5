// The program's string table: the texts shown to the user, by number.
//
// Every text goes through Qt's translation (context "Clipvane"), so a language
// file loaded with a QTranslator replaces them. Texts that carry printf
// conversions ("%.2f MB") are returned as they are; the caller fills them in.
// Option-pane item texts hold the caption, a line break and the description.
// (The file is not called strings.h: <string.h> includes the C library's header of
// that name, and this folder is on the include path.)
#pragma once

#include <QString>

namespace strings {

// Ids of the texts the conversion code refers to by name.
enum : int {
    kOleInitFailed = 100,
    kCancelQuestion = 101,
    kEngineStartFailed = 102,
    kFinishedSuccessfully = 103,
    kSocketsInitFailed = 104,
    kCancelledByUser = 105,
    kSelectOutputFolder = 110,
    kProfileDataMissing = 133,
    kFileNameError = 135,
    kInvalidVideoBitrate = 136,
    kInvalidAudioBitrate = 137,
    kInvalidSampleRate = 138,
    kTotalSourceSizeMB = 143,
    kFastSeekNotWorking = 150,
    kTargetSizeMB = 154,
    kTargetSizeGB = 155,
    kTotalTargetSizeGB = 157,
    kCannotOpenSource = 158,
    kTotalTargetSizeMB = 159,
    kTotalSourceSizeGB = 160,
    kOutputOptions = 4000,
    kLanguageFileFailed = 4002,
    kCodecInitFailed = 4003,
    kMp3NeedsMusicFormat = 4010,
    kMusicSourceNeedsMusicFormat = 4012,
    kInvalidChannels = 4020,
    // Converting from the desktop.
    kPowerOffRefused = 4100,
    // Output files.
    kStoppedFileName = 4200,
    // Start-up of both front ends and what they read from outside.
    kFileDoesNotExist = 4300,
    kProfileDataDamaged = 4301,
    kSavedSettingUnusable = 4302,
    kOutputFolderNotText = 4303,
    kStillStopping = 4304,
    kFolderHasNoMedia = 4305,
    kPathTooLong = 4390,
    // A batch's output folder and its summary (both front ends).
    kOutputFolderRefused = 4140,
    kOutputFolderCreated = 4141,
    kNotEverythingConverted = 4142,
    kSummaryConverted = 4143,
    kSummaryFailed = 4144,
    kSummaryRenamed = 4145,
    kSummarySkipped = 4146,
    kSummaryStopped = 4147,
    kSourceHasNoVideo = 4148,
    kLessThanOneSecond = 4149,
    kBatchWasStopped = 4150,
    kFailureOfFile = 4151,
    kFailureOfConversion = 4152,
    kRenamedEntry = 4153,
    kStoppedEntry = 4154,
    kSummaryMore = 4155,
    kConversionFailed = 4156,
    kRenamedRowNote = 4157,
    kOutputAlreadyComplete = 4158,
    // What a queue row says of its source in the last batch.
    kStateWaiting = 4160,
    kStateConverting = 4161,
    kStateConverted = 4162,
    kStateFailed = 4163,
    kStateSkipped = 4164,
    kStateStopped = 4165,
    // A queue row's subtitle chooser and the command line's subtitle options.
    kSubtitlesAll = 4400,
    kSubtitlesNone = 4401,
    kSubtitleBurnIn = 4402,
    kSubtitleForcedOnly = 4403,
    kSubtitleUnknownLanguage = 4404,
    // Whether a file plays on a device (clipvane check, the desktop's Check Files).
    kCheckPlays = 4700,
    kCheckDoesNotPlay = 4701,
    kCheckFieldFails = 4702,
    kCheckAtMost = 4703,
    kCheckUnreadable = 4704,
    kCheckLevelNeeded = 4705,
    kCheckLevelDeclared = 4706,
    kCheckBufferShort = 4707,
    kCheckUnknownDevice = 4708,
    kCheckMenuItem = 4709,
    kCheckDialogTitle = 4710,
    kCheckNoStreams = 4711,
    // A choice beyond the named device, brought inside its limits (or refused).
    kLimitBroughtInside = 4720,
    kLimitRefused = 4721,
    // Every audio language of a source: the row's option, and why tracks are left out.
    kAllAudioLanguages = 4730,
    kAllAudioLanguagesName = 4731,
    kAlternateAudioNoMenu = 4732,
    kAlternateAudioJoinDiffers = 4733,
    kJobsAtOnceAutomatic = 4741,  // the "Files at Once" choice that lets the batch choose
    kProgramName = 57344,
};

} // namespace strings

// The translated text with this id; an empty text for an id the table does not hold.
QString clipvane_string(int id);

// The untranslated source text with this id, or nullptr.
const char* clipvane_string_source(int id);
