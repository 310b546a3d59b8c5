#include "string_table.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

struct StringEntry {
    int id;
    const char* text;
};

// QT_TRANSLATE_NOOP marks the texts for lupdate; the lookup below translates them.
constexpr StringEntry kStringTable[] = {
    {100, QT_TRANSLATE_NOOP("Clipvane",
                            "OLE initialization failed.  Make sure that the OLE libraries are the "
                            "correct version.")},
    {101, QT_TRANSLATE_NOOP("Clipvane", "Do you really want to cancel the operation?")},
    {102, QT_TRANSLATE_NOOP("Clipvane", "Create convert engine failed.")},
    {103, QT_TRANSLATE_NOOP("Clipvane",
                            "The process finished successfully.\nYou may add the encoded video to "
                            "iTunes then sync to your iPod now. \nEnjoy it!")},
    {104, QT_TRANSLATE_NOOP("Clipvane", "Windows sockets initialization failed.")},
    {105, QT_TRANSLATE_NOOP("Clipvane", "Convert process cancel by user.")},
    {107, QT_TRANSLATE_NOOP("Clipvane", "File Settings\nSet output folder and file name.")},
    {108, QT_TRANSLATE_NOOP("Clipvane",
                            "Join Videos Into One\nCheck to join all videos into one video file, "
                            "uncheck to batch convert videos one to one.")},
    {109, QT_TRANSLATE_NOOP("Clipvane", "Output Folder\nSelect the folder for store output video file.")},
    {110, QT_TRANSLATE_NOOP("Clipvane", "Please select output folder")},
    {117, QT_TRANSLATE_NOOP("Clipvane", "Profiles\nSetting profiles for iPod.")},
    {118, QT_TRANSLATE_NOOP("Clipvane", "Target Device\nSelect target iPod Model.")},
    {119, QT_TRANSLATE_NOOP("Clipvane", "Profile\nSelect a profile as you need.")},
    {120, QT_TRANSLATE_NOOP("Clipvane", "Video Setting\nSet properties of output video stream.")},
    {121, QT_TRANSLATE_NOOP("Clipvane", "Output Format\nSet target video file format.")},
    {122, QT_TRANSLATE_NOOP("Clipvane", "Format\nSet target video file format.")},
    {123, QT_TRANSLATE_NOOP("Clipvane", "Video Codec\nSet the codec for encode video stream.")},
    {124, QT_TRANSLATE_NOOP("Clipvane", "Video Size\nSet video frame size.")},
    {125, QT_TRANSLATE_NOOP("Clipvane", "Bitrate(kbps)\nSet video bitrate.")},
    {126, QT_TRANSLATE_NOOP("Clipvane", "Frame rate\nSet video frame rate.")},
    {127, QT_TRANSLATE_NOOP("Clipvane", "Audio Setting\nSet properties of output audio stream.")},
    {129, QT_TRANSLATE_NOOP("Clipvane", "Audio Codec\nSet the codec for encode audio stream.")},
    {130, QT_TRANSLATE_NOOP("Clipvane", "Channel\nSet audio channel.")},
    {131, QT_TRANSLATE_NOOP("Clipvane", "Bitrate(kbps)\nSet audio bitrate.")},
    {132, QT_TRANSLATE_NOOP("Clipvane", "Sample Rate(Hz)\nSet audio sample rate.")},
    {133, QT_TRANSLATE_NOOP("Clipvane", "Can not found profile data file, program may not install correctly.")},
    {135, QT_TRANSLATE_NOOP("Clipvane", "Filename error, filename too long or contain invalid character.")},
    {136, QT_TRANSLATE_NOOP("Clipvane", "Invalid video bitrate.")},
    {137, QT_TRANSLATE_NOOP("Clipvane", "Invalid audio bitrate.")},
    {138, QT_TRANSLATE_NOOP("Clipvane", "Invalid audio sample rate.")},
    {143, QT_TRANSLATE_NOOP("Clipvane", "Total Source File Size: %.2f MB")},
    {144, QT_TRANSLATE_NOOP("Clipvane", "Keep Aspect Ratio")},
    {149, QT_TRANSLATE_NOOP("Clipvane", "Volume(%)\nChange sound volume.")},
    {150, QT_TRANSLATE_NOOP("Clipvane",
                            "Fast seeking not working for this video file.\nYou can try to re-add "
                            "it with DirectShow decoder, or press OK to trim it without preview "
                            "image.")},
    {153, QT_TRANSLATE_NOOP("Clipvane", "System")},
    {154, QT_TRANSLATE_NOOP("Clipvane", " Target Size: %.2f MB")},
    {155, QT_TRANSLATE_NOOP("Clipvane", " Target Size: %.2f GB")},
    {156, QT_TRANSLATE_NOOP("Clipvane", "CPU Usage")},
    {157, QT_TRANSLATE_NOOP("Clipvane", "Total Target File Size (Estimate): %.2f GB")},
    {158, QT_TRANSLATE_NOOP("Clipvane",
                            "Can not open this video file, Decoder not found or not a valid video "
                            "file:")},
    {159, QT_TRANSLATE_NOOP("Clipvane", "Total Target File Size (Estimate): %.2f MB")},
    {160, QT_TRANSLATE_NOOP("Clipvane", "Total Source File Size: %.2f GB")},
    {4000, QT_TRANSLATE_NOOP("Clipvane", "Output Options")},
    // %1 the language file's path.
    {4002, QT_TRANSLATE_NOOP("Clipvane",
                             "The language file %1 cannot be loaded: it is not a Qt translation file "
                             "(.qm). The texts of the user's language are used instead.")},
    {4003, QT_TRANSLATE_NOOP("Clipvane", "Video Decoder/Encoder initializatio failed.")},
    {4010, QT_TRANSLATE_NOOP("Clipvane",
                             "MP3 audio can only be written with the \"Music\" format; choose AAC for "
                             "video outputs.")},
    {4012, QT_TRANSLATE_NOOP("Clipvane",
                             "These sources have no video and were not converted; choose the \"Music\" "
                             "format to convert them:")},
    {4020, QT_TRANSLATE_NOOP("Clipvane",
                             "Invalid audio channel: the \"Channel\" option takes only \"Mono\" or "
                             "\"Stereo\".")},
    // Converting from the desktop.
    {4100, QT_TRANSLATE_NOOP("Clipvane", "The computer was not powered off. The system refused the request:")},
    // Output files: the name of a stopped conversion's file, %1 the finished file's name
    // without its extension.
    {4200, QT_TRANSLATE_NOOP("Clipvane", "%1 (stopped)")},
    // Start-up of both front ends and what they read from outside.
    {4300, QT_TRANSLATE_NOOP("Clipvane", "The file does not exist:")},
    {4305, QT_TRANSLATE_NOOP("Clipvane", "The folder holds no media files:")},
    {4301, QT_TRANSLATE_NOOP("Clipvane",
                             "The profile data file is damaged and cannot be read, program may not install "
                             "correctly:")},
    {4302, QT_TRANSLATE_NOOP("Clipvane",
                             "The saved setting \"%1\" holds a value that cannot be used; \"%2\" is used "
                             "instead.")},
    {4303, QT_TRANSLATE_NOOP("Clipvane",
                             "Outputs cannot be written to a folder whose name is not UTF-8 text; rename it "
                             "or choose another:")},
    {4304, QT_TRANSLATE_NOOP("Clipvane",
                             "Still stopping: the output file is being finished. Interrupt once more to end "
                             "at once and leave it unfinished.")},
    // %1 the longest path the engine takes, in bytes; %2 the path.
    {4390, QT_TRANSLATE_NOOP("Clipvane", "The path is too long to be used (at most %1 bytes):\n%2")},
    // A batch's output folder and its summary (both front ends).
    {4140, QT_TRANSLATE_NOOP("Clipvane",
                             "Nothing was converted: the output folder cannot be written to.\n%1\nThe "
                             "system says: %2")},
    {4141, QT_TRANSLATE_NOOP("Clipvane", "The output folder did not exist and was made: %1")},
    {4142, QT_TRANSLATE_NOOP("Clipvane", "Not every file was converted.")},
    {4143, QT_TRANSLATE_NOOP("Clipvane", "Converted: %1")},
    {4144, QT_TRANSLATE_NOOP("Clipvane", "Failed: %1")},
    {4145, QT_TRANSLATE_NOOP("Clipvane", "Renamed because the name existed: %1")},
    {4146, QT_TRANSLATE_NOOP("Clipvane", "Skipped: %1")},
    {4147, QT_TRANSLATE_NOOP("Clipvane", "Stopped: %1")},
    {4148, QT_TRANSLATE_NOOP("Clipvane", "%1: it has no video; choose the \"Music\" format to convert it.")},
    {4149, QT_TRANSLATE_NOOP("Clipvane", "%1: less than one second is selected.")},
    {4150, QT_TRANSLATE_NOOP("Clipvane", "%1: not converted, the batch was stopped.")},
    {4151, QT_TRANSLATE_NOOP("Clipvane", "%1: %2")},
    {4152, QT_TRANSLATE_NOOP("Clipvane", "%1 to %2: %3")},
    {4153, QT_TRANSLATE_NOOP("Clipvane", "%1 -> %2")},
    {4154, QT_TRANSLATE_NOOP("Clipvane", "%1: stopped by the user.")},
    {4155, QT_TRANSLATE_NOOP("Clipvane", "... and %1 more")},
    {4156, QT_TRANSLATE_NOOP("Clipvane", "The conversion failed.")},
    {4157, QT_TRANSLATE_NOOP("Clipvane", "%1 (a file named %2 was there already)")},
    // %1 the source, %2 its complete output from an earlier run.
    {4158, QT_TRANSLATE_NOOP("Clipvane", "%1: left alone, its output is complete already: %2")},
    // What a queue row says of its source in the last batch.
    {4160, QT_TRANSLATE_NOOP("Clipvane", "Waiting")},
    {4161, QT_TRANSLATE_NOOP("Clipvane", "Converting")},
    {4162, QT_TRANSLATE_NOOP("Clipvane", "Done")},
    {4163, QT_TRANSLATE_NOOP("Clipvane", "Failed")},
    {4164, QT_TRANSLATE_NOOP("Clipvane", "Skipped")},
    {4165, QT_TRANSLATE_NOOP("Clipvane", "Stopped")},
    // A queue row's subtitle chooser and the command line's subtitle options.
    {4400, QT_TRANSLATE_NOOP("Clipvane", "All subtitles")},
    {4401, QT_TRANSLATE_NOOP("Clipvane", "None")},
    {4402, QT_TRANSLATE_NOOP("Clipvane", "%1 (burn in)")},
    {4403, QT_TRANSLATE_NOOP("Clipvane", "%1, forced only")},
    {4404, QT_TRANSLATE_NOOP("Clipvane", "Unknown language")},
    // Whether a file plays on a device.
    {4700, QT_TRANSLATE_NOOP("Clipvane", "%1: plays it")},
    {4701, QT_TRANSLATE_NOOP("Clipvane", "%1: does not play it")},
    {4702, QT_TRANSLATE_NOOP("Clipvane", "%1: %2; the device takes %3")},
    {4703, QT_TRANSLATE_NOOP("Clipvane", "at most %1")},
    {4704, QT_TRANSLATE_NOOP("Clipvane", "cannot be read: %1")},
    {4705, QT_TRANSLATE_NOOP("Clipvane", "the stream needs level %1")},
    {4706, QT_TRANSLATE_NOOP("Clipvane", "the header says level %1")},
    {4707, QT_TRANSLATE_NOOP("Clipvane", "runs %1 kbit short in a %2 kbit buffer filled at %3 kbit/s")},
    {4708, QT_TRANSLATE_NOOP("Clipvane", "\"%1\" is not a device type of 'clipvane-cli profiles'")},
    {4709, QT_TRANSLATE_NOOP("Clipvane", "Check &Files for a Device...")},
    {4710, QT_TRANSLATE_NOOP("Clipvane", "Does It Play?")},
    {4711, QT_TRANSLATE_NOOP("Clipvane", "no video or audio stream")},
    {4720, QT_TRANSLATE_NOOP("Clipvane", "%1 plays no %2 of %3: %4 is used instead.")},
    {4721, QT_TRANSLATE_NOOP("Clipvane", "%1 plays no %2 of %3 (--strict).")},
    {4730, QT_TRANSLATE_NOOP("Clipvane", "All languages")},
    {4731, QT_TRANSLATE_NOOP("Clipvane", "Keep every audio language")},
    {4732, QT_TRANSLATE_NOOP("Clipvane", "%1 has no audio menu: only the chosen audio track is kept.")},
    {4733, QT_TRANSLATE_NOOP("Clipvane",
                             "The joined sources do not offer the same audio languages: only the chosen audio "
                             "track is kept.")},
    {4740, QT_TRANSLATE_NOOP("Clipvane",
                             "Files at Once\nHow many files of the queue are converted at the same time. "
                             "Automatic: as many as keep the processors busy at this output size.")},
    {4741, QT_TRANSLATE_NOOP("Clipvane", "Automatic")},
    {57344, QT_TRANSLATE_NOOP("Clipvane", "Clipvane Pro")},
    // ---- The main window: menus, command prompts, skins, dialogs of the shell ----
    // Menu and label texts of the shell take the block 5100-5199.
    {5100, QT_TRANSLATE_NOOP("Clipvane", "&File")},
    {5101, QT_TRANSLATE_NOOP("Clipvane", "&Edit")},
    {5102, QT_TRANSLATE_NOOP("Clipvane", "&View")},
    {5103, QT_TRANSLATE_NOOP("Clipvane", "&Help")},
    {5104, QT_TRANSLATE_NOOP("Clipvane", "&Toolbars")},
    {5105, QT_TRANSLATE_NOOP("Clipvane", "Skins")},
    {5110, QT_TRANSLATE_NOOP("Clipvane", "&Add (Auto detect)")},
    {5111, QT_TRANSLATE_NOOP("Clipvane", "Add (Directshow)")},
    {5112, QT_TRANSLATE_NOOP("Clipvane", "&Remove")},
    {5113, QT_TRANSLATE_NOOP("Clipvane", "&Clear")},
    {5114, QT_TRANSLATE_NOOP("Clipvane", "&Start")},
    {5115, QT_TRANSLATE_NOOP("Clipvane", "E&xit")},
    {5116, QT_TRANSLATE_NOOP("Clipvane", "Move &Up")},
    {5117, QT_TRANSLATE_NOOP("Clipvane", "Move &Down")},
    {5118, QT_TRANSLATE_NOOP("Clipvane", "Trim Video")},
    {5119, QT_TRANSLATE_NOOP("Clipvane", "&Toolbar")},
    {5120, QT_TRANSLATE_NOOP("Clipvane", "&Status Bar")},
    {5121, QT_TRANSLATE_NOOP("Clipvane", "Option Pane")},
    {5122, QT_TRANSLATE_NOOP("Clipvane", "Online &Help")},
    {5123, QT_TRANSLATE_NOOP("Clipvane", "&Tip of the Day")},
    {5124, QT_TRANSLATE_NOOP("Clipvane", "Home Page")},
    {5125, QT_TRANSLATE_NOOP("Clipvane", "Technical Support")},
    {5126, QT_TRANSLATE_NOOP("Clipvane", "&About...")},
    {5127, QT_TRANSLATE_NOOP("Clipvane", "Context Help")},
    {5128, QT_TRANSLATE_NOOP("Clipvane", "Next Pane")},
    {5129, QT_TRANSLATE_NOOP("Clipvane", "Previous Pane")},
    {5130, QT_TRANSLATE_NOOP("Clipvane", "No Skin")},
    {5131, QT_TRANSLATE_NOOP("Clipvane", "Office2007 Blue")},
    {5132, QT_TRANSLATE_NOOP("Clipvane", "Office2007 Aqua")},
    {5133, QT_TRANSLATE_NOOP("Clipvane", "Le5")},
    {5134, QT_TRANSLATE_NOOP("Clipvane", "Vista Blue")},
    {5135, QT_TRANSLATE_NOOP("Clipvane", "Vista Black")},
    {5136, QT_TRANSLATE_NOOP("Clipvane", "Vista Silver")},
    {5137, QT_TRANSLATE_NOOP("Clipvane", "iTunes")},
    {5138, QT_TRANSLATE_NOOP("Clipvane", "[Custom Skins]")},
    {5140, QT_TRANSLATE_NOOP("Clipvane", "Standard")},
    {5141, QT_TRANSLATE_NOOP("Clipvane", "Menu Bar")},
    {5142, QT_TRANSLATE_NOOP("Clipvane", "Visit the web site")},
    {5150, QT_TRANSLATE_NOOP("Clipvane", "About Clipvane Pro")},
    {5151, QT_TRANSLATE_NOOP("Clipvane",
                             "Prepares video and music for Apple's portable players: iPod, iPhone and "
                             "iPad.")},
    {5155, QT_TRANSLATE_NOOP("Clipvane", "Tip of the Day")},
    {5156, QT_TRANSLATE_NOOP("Clipvane", "Did you know...")},
    {5157, QT_TRANSLATE_NOOP("Clipvane", "&Show tips on startup")},
    {5158, QT_TRANSLATE_NOOP("Clipvane", "&Next Tip")},
    {5159, QT_TRANSLATE_NOOP("Clipvane", "&Close")},
    {5160, QT_TRANSLATE_NOOP("Clipvane", "Tips file does not exist in the prescribed directory")},
    {5165, QT_TRANSLATE_NOOP("Clipvane", "Customize")},
    {5166, QT_TRANSLATE_NOOP("Clipvane", "Commands")},
    {5167, QT_TRANSLATE_NOOP("Clipvane", "Keyboard")},
    {5168, QT_TRANSLATE_NOOP("Clipvane", "Options")},
    {5169, QT_TRANSLATE_NOOP("Clipvane", "Categories:")},
    {5170, QT_TRANSLATE_NOOP("Clipvane", "Commands:")},
    {5171, QT_TRANSLATE_NOOP("Clipvane", "Press new shortcut key:")},
    {5172, QT_TRANSLATE_NOOP("Clipvane", "Current keys:")},
    {5173, QT_TRANSLATE_NOOP("Clipvane", "&Assign")},
    {5174, QT_TRANSLATE_NOOP("Clipvane", "&Remove")},
    {5175, QT_TRANSLATE_NOOP("Clipvane", "Reset &All")},
    {5176, QT_TRANSLATE_NOOP("Clipvane", "Large icons")},
    {5177, QT_TRANSLATE_NOOP("Clipvane", "Show ScreenTips on toolbars")},
    {5178, QT_TRANSLATE_NOOP("Clipvane", "Show shortcut keys in ScreenTips")},
    {5182, QT_TRANSLATE_NOOP("Clipvane", "Convert &Failed Again")},
    {5183, QT_TRANSLATE_NOOP("Clipvane", "Add F&older...")},
    {5184, QT_TRANSLATE_NOOP("Clipvane", "Add the Media Files of a Folder")},
    {5179, QT_TRANSLATE_NOOP("Clipvane", "Show Tip of the Day at startup")},
    {5180, QT_TRANSLATE_NOOP("Clipvane", "Description:")},
    {5181, QT_TRANSLATE_NOOP("Clipvane", "Toolbars and menus")},
    {5190, QT_TRANSLATE_NOOP("Clipvane",
                             "Clipvane Pro: the desktop program needs a graphical display, and none was "
                             "found (DISPLAY and WAYLAND_DISPLAY are not set).\nStart it from a desktop "
                             "session, or convert on the command line instead:\n  ./clipvane convert "
                             "FILE...      (clipvane-cli convert FILE... when installed)")},
    // Questions and notices of the main window take the block 5200-5219.
    {5200, QT_TRANSLATE_NOOP("Clipvane", "Remove every file from the convert queue?")},
    {5201, QT_TRANSLATE_NOOP("Clipvane",
                             "%1 is already the shortcut of \"%2\".\nTake it from \"%2\" and give it to "
                             "\"%3\"?")},
    {5202, QT_TRANSLATE_NOOP("Clipvane",
                             "Nothing on this desktop opens web pages. To visit the page, copy its address "
                             "into a web browser:")},
    {5203, QT_TRANSLATE_NOOP("Clipvane", "Nothing on this desktop opens folders. The folder is:")},
    {5204, QT_TRANSLATE_NOOP("Clipvane",
                             "Nothing on this desktop opens this page. To read it, open this file in a web "
                             "browser:")},
    {9162, QT_TRANSLATE_NOOP("Clipvane", "New Menu")},
    {9169, QT_TRANSLATE_NOOP("Clipvane", "All Commands")},
    {9174, QT_TRANSLATE_NOOP("Clipvane", "Built-in Menus")},
    // Command prompts: the status-bar text, then after a line break the tool tip.
    {32771, QT_TRANSLATE_NOOP("Clipvane", "Add a source video file to convert queue, detect decoder automatically.")},
    {32772, QT_TRANSLATE_NOOP("Clipvane", "Remove selected file from convert queue.")},
    {32773, QT_TRANSLATE_NOOP("Clipvane", "Clear convert queue.")},
    {32774, QT_TRANSLATE_NOOP("Clipvane", "Start convert.")},
    {32775, QT_TRANSLATE_NOOP("Clipvane", "Move selected video forward.")},
    {32776, QT_TRANSLATE_NOOP("Clipvane", "Move selected video backward.")},
    {32777, QT_TRANSLATE_NOOP("Clipvane", "Set the begining point and the ending point that you want to convert.")},
    {32781, QT_TRANSLATE_NOOP("Clipvane", "Change output options.")},
    {32782, QT_TRANSLATE_NOOP("Clipvane", "Show a tip about using the program.")},
    {32790,
     QT_TRANSLATE_NOOP("Clipvane", "Convert again only the files that failed in the last run.\nConvert Failed Again")},
    {32783, QT_TRANSLATE_NOOP("Clipvane", "Add a source video file to convert queue, use directshow decoder.")},
    {32791,
     QT_TRANSLATE_NOOP("Clipvane", "Add the media files of a folder and its subfolders to convert queue.\nAdd Folder")},
    {32785, QT_TRANSLATE_NOOP("Clipvane", "Visit Clipvane Pro's Web Site")},
    {32786, QT_TRANSLATE_NOOP("Clipvane", "Visit technical support web page.")},
    {35001, QT_TRANSLATE_NOOP("Clipvane", "Customize application appearance, toolbars, and menus\n&Customize...")},
    {57345, QT_TRANSLATE_NOOP("Clipvane", "For Help, press F1")},
    {57664, QT_TRANSLATE_NOOP("Clipvane", "Display program information and version number.")},
    {57665, QT_TRANSLATE_NOOP("Clipvane", "Quit the application.")},
    {57670, QT_TRANSLATE_NOOP("Clipvane", "Open the help page.")},
    {59392, QT_TRANSLATE_NOOP("Clipvane", "Show or hide the toolbar.")},
    {59393, QT_TRANSLATE_NOOP("Clipvane", "Show or hide the status bar.")},
};

} // namespace

const char* clipvane_string_source(int id) {
    for (const StringEntry& entry : kStringTable) {
        if (entry.id == id)
            return entry.text;
    }
    return nullptr;
}

QString clipvane_string(int id) {
    const char* text = clipvane_string_source(id);
    if (text == nullptr)
        return QString();
    return QCoreApplication::translate("Clipvane", text);
}
