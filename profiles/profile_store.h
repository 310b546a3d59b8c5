// The device-profile catalogue: every row of the installed profile file (ipodprof.dat,
// table t_profile), read once into memory and only walked afterwards.
//
// Each row names a device type, one of its profiles and, per output option, an option
// list: the choices separated by ";", the preselected one marked by a trailing "*".
// The rows stay unparsed; ParseOptionList splits one list whenever a choice list is
// filled.
//
// When the file is missing, or is damaged (empty, not a database, without the table, a
// folder in its place, failing SQLite's integrity check) the catalogue says which, with
// the file's path, once through ProfileMessages, and stays empty (or keeps the rows read
// before the failure); the options then fall back to their built-in lists.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "cppsqlite3.h"

// One profile: eleven texts in the column order of t_profile.
struct ProfileRecord {
    QString t_name;  // device type
    QString m_name;  // profile name, without the two characters that order the rows
    QString format;  // the option lists, as stored
    QString v_codec;
    QString v_size;
    QString v_bitrate;
    QString v_framerate;
    QString a_codec;
    QString a_channel;
    QString a_bitrate;
    QString a_rate;

    bool operator==(const ProfileRecord&) const = default;
};

struct OptionList {
    QStringList choices;     // in stored order, stars removed
    QString default_choice;  // the (last) starred choice; empty when none is starred

    bool operator==(const OptionList&) const = default;
};

// Where the catalogue tells the user that the profile data could not be read. The GUI
// shows a message box with an OK button; the command line prints the text.
class ProfileMessages {
public:
    virtual ~ProfileMessages() = default;
    // string_id: the string-table number of text (already translated).
    virtual void show_message(int string_id, const QString& text) = 0;
};

class CProfileStore {
public:
    // The statement that reads the catalogue: device types in order, then the stored
    // profile names, whose first two characters order the profiles of one device.
    static constexpr char kQuery[] =
        "select t_name,m_name,format,v_codec,v_size,v_bitrate,v_framerate,a_codec,a_channel,a_bitrate,a_rate "
        "from t_profile order by t_name,m_name";

    // Loads data_file at once (see Load). messages must outlive the store.
    explicit CProfileStore(ProfileMessages& messages, const QString& data_file = default_data_file());
    ~CProfileStore();
    CProfileStore(const CProfileStore&) = delete;
    CProfileStore& operator=(const CProfileStore&) = delete;

    // ipodprof.dat next to the running executable, or in the installed data folder.
    // Needs a QCoreApplication.
    static QString default_data_file();

    enum class LoadProblem { None, Missing, Damaged };

    // Reads every row into a fresh catalogue. 1 when all rows were read; 0 after a
    // failure, which has been shown (the rows read before it stay): string 133 and the
    // path when no file is there, string 4301 and the path when it cannot be read.
    int Load();
    // What the last Load met.
    LoadProblem problem() const { return problem_; }
    const QString& data_file() const { return data_file_; }

    // The walk over the catalogue in order, with one cursor shared by all callers:
    // First restarts it; both return nullptr past the last record. Not reentrant.
    const ProfileRecord* First();
    const ProfileRecord* Next();

    const std::vector<ProfileRecord>& records() const { return records_; }

    // Splits an option list; see the header comment. An empty text is one empty choice;
    // a text ending in ";" has a last, empty choice; a ";" at the very start of the
    // remaining text ends the splitting, so that remainder becomes the last choice.
    static OptionList ParseOptionList(const QString& text);

private:
    // Shows what is wrong with the file; returns Load's 0.
    int fail(LoadProblem problem);

    ProfileMessages& messages_;
    LoadProblem problem_ = LoadProblem::None;
    QString data_file_;
    CppSQLite3DB db_;  // open from loading until destruction, as the catalogue's source
    std::vector<ProfileRecord> records_;
    static constexpr std::size_t kNoCursor = static_cast<std::size_t>(-1);
    std::size_t cursor_ = kNoCursor;
};
