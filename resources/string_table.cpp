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
                            "iTunes then sync to you iPod now. \nEnjoy it!")},
    {104, QT_TRANSLATE_NOOP("Clipvane", "Windows sockets initialization failed.")},
    {105, QT_TRANSLATE_NOOP("Clipvane", "Convert process cancel by user.")},
    {107, QT_TRANSLATE_NOOP("Clipvane", "File Settings\nSet output folder and file name.")},
    {108, QT_TRANSLATE_NOOP("Clipvane",
                            "Join Videos Into One\nCheck to join all videos into one video file, "
                            "uncheck to batch convert videos one to one.")},
    {109, QT_TRANSLATE_NOOP("Clipvane",
                            "Output Folder\nSelect the folder for store output video file.")},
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
    {133, QT_TRANSLATE_NOOP("Clipvane",
                            "Can not found profile data file, program may not install correctly.")},
    {135, QT_TRANSLATE_NOOP("Clipvane",
                            "Filename error, filename too long or contain invalid character.")},
    {136, QT_TRANSLATE_NOOP("Clipvane", "Invlid video bitrate.")},
    {137, QT_TRANSLATE_NOOP("Clipvane", "Invlid audio bitrate.")},
    {138, QT_TRANSLATE_NOOP("Clipvane", "Invlid audio sample rate.")},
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
    {4002, QT_TRANSLATE_NOOP("Clipvane", "Multi-Language feature require Microsoft IE4 or later.")},
    {4003, QT_TRANSLATE_NOOP("Clipvane", "Video Decoder/Encoder initializatio failed.")},
    // Converting from the desktop.
    {4100, QT_TRANSLATE_NOOP("Clipvane",
                             "The computer was not powered off. The system refused the request:")},
    {57344, QT_TRANSLATE_NOOP("Clipvane", "Clipvane Pro")},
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
