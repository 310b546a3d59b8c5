// The numbers of the main window's commands, panes and texts. The command numbers never
// change: the string table's command prompts (one per command number) and the saved
// keyboard shortcuts refer to them, so they stay meaningful across versions.
#pragma once

namespace command_ids {

enum : int {
    kAddAutoDetect = 32771,
    kRemove = 32772,
    kClear = 32773,
    kStart = 32774,
    kMoveUp = 32775,
    kMoveDown = 32776,
    kTrimVideo = 32777,
    kOptionPane = 32781,
    kTipOfTheDay = 32782,
    kAddDirectshow = 32783,
    kHomePage = 32785,
    kTechnicalSupport = 32786,
    kConvertFailedAgain = 32790,
    kAddFolder = 32791,
    kCustomize = 35001,
    kAbout = 57664,
    kExit = 57665,
    kHelpFinder = 57667,
    kContextHelp = 57669,
    kOnlineHelp = 57670,
    kDefaultHelp = 57671,
    kNextPane = 57680,
    kPreviousPane = 57681,
    kViewToolbar = 59392,
    kViewStatusBar = 59393,
    // Skins: command = kSkinNone + skin id. kCustomSkinList is both the "[Custom Skins]"
    // placeholder and the first custom skin's command.
    kSkinNone = 4501,
    kCustomSkinList = 4509,
    kSkinLast = 4536,
};

// The docking pane that holds the output options.
inline constexpr int kOutputOptionsPane = 4000;

}  // namespace command_ids

// Texts of the shell by string-table number (resources/string_table.cpp).
namespace shell_text {

enum : int {
    kMenuFile = 5100,
    kMenuEdit = 5101,
    kMenuView = 5102,
    kMenuHelp = 5103,
    kMenuToolbars = 5104,
    kMenuSkins = 5105,
    kAddAutoDetect = 5110,
    kAddDirectshow = 5111,
    kRemove = 5112,
    kClear = 5113,
    kStart = 5114,
    kExit = 5115,
    kMoveUp = 5116,
    kMoveDown = 5117,
    kTrimVideo = 5118,
    kToolbar = 5119,
    kStatusBar = 5120,
    kOptionPane = 5121,
    kOnlineHelp = 5122,
    kTipOfTheDay = 5123,
    kHomePage = 5124,
    kTechnicalSupport = 5125,
    kAbout = 5126,
    kContextHelp = 5127,
    kNextPane = 5128,
    kPreviousPane = 5129,
    kSkinNames = 5130,  // 5130 + skin id for the built-in skins 0..7
    kCustomSkins = 5138,
    kStandardToolbar = 5140,
    kMenuBar = 5141,
    kVisitWebSite = 5142,
    kAboutCaption = 5150,
    kAboutDescription = 5151,
    kTipCaption = 5155,
    kTipHeading = 5156,
    kTipShowAtStartup = 5157,
    kTipNext = 5158,
    kTipClose = 5159,
    kTipFileMissing = 5160,
    kCustomizeCaption = 5165,
    kCustomizeCommands = 5166,
    kCustomizeKeyboard = 5167,
    kCustomizeOptions = 5168,
    kCustomizeCategories = 5169,
    kCustomizeCommandList = 5170,
    kCustomizeNewKey = 5171,
    kCustomizeCurrentKeys = 5172,
    kCustomizeAssign = 5173,
    kCustomizeRemove = 5174,
    kCustomizeResetAll = 5175,
    kOptionLargeIcons = 5176,
    kOptionScreenTips = 5177,
    kOptionShortcutsInTips = 5178,
    kOptionTipsAtStartup = 5179,
    kCustomizeDescription = 5180,
    kCustomizeToolbarsAndMenus = 5181,
    kConvertFailedAgain = 5182,
    kAddFolder = 5183,
    kAddFolderTitle = 5184,
    kNoDisplay = 5190,
    kClearQueueQuestion = 5200,
    kShortcutTaken = 5201,
    kNoWebPageOpener = 5202,
    kNoFolderOpener = 5203,
    kNoFileOpener = 5204,
    kNewMenu = 9162,
    kAllCommands = 9169,
    kBuiltInMenus = 9174,
    kIdlePrompt = 57345,
};

}  // namespace shell_text
