#include "CPanePropertyGrid.h"

#include <QMessageBox>
#include <QVBoxLayout>

#include "CBrowseForFolder.h"
#include "CPropertyGrid.h"
#include "output_options_model.h"
#include "profile_store.h"
#include "string_table.h"

namespace {

// The grid's control id, kept for anything that refers to the control by number.
constexpr int kPropertyGridId = 6100;

// Category ids: string ids like the items'.
enum : int {
    kCategoryFileSettings = 107,
    kCategoryProfiles = 117,
    kCategoryVideo = 120,
    kCategoryOutputFormat = 121,
    kCategoryAudio = 127,
    kCategorySystem = 153,
};

// The text items the model fills (everything but the two integers).
constexpr int kTextItems[] = {kItemJoinIntoOne,  kItemOutputFolder, kItemDeviceType, kItemProfile,
                              kItemFormat,       kItemVideoCodec,   kItemVideoSize,  kItemKeepAspectRatio,
                              kItemVideoBitrate, kItemFrameRate,    kItemAudioCodec, kItemChannels,
                              kItemAudioBitrate, kItemSampleRate};

void show_message(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, clipvane_string(strings::kProgramName), text, QMessageBox::Ok);
}

// The catalogue's complaint about the profile data, as a message box.
class MessageBoxProfileMessages final : public ProfileMessages {
public:
    explicit MessageBoxProfileMessages(QWidget* parent) : parent_(parent) {}
    void show_message(int, const QString& text) override { ::show_message(parent_, text); }

private:
    QWidget* parent_;
};

}  // namespace

CPanePropertyGrid::CPanePropertyGrid(QWidget* parent) : CPanePropertyGrid(CProfileStore::default_data_file(), parent) {}

CPanePropertyGrid::CPanePropertyGrid(const QString& profile_file, QWidget* parent)
    : QWidget(parent),
      messages_(std::make_unique<MessageBoxProfileMessages>(this)),
      store_(std::make_unique<CProfileStore>(*messages_, profile_file)),
      model_(std::make_unique<OutputOptionsModel>(*store_)) {
    const std::vector<OutputOptionsModel::SettingFallback> fallbacks = model_->restore_settings();
    if (!fallbacks.empty()) {
        // The file holds the values used from now on, whatever becomes of this start;
        // then it is said once for all of them.
        OutputOptionsModel::replace_in_settings(fallbacks);
        QStringList lines;
        for (const OutputOptionsModel::SettingFallback& fallback : fallbacks) lines << fallback.text();
        show_message(this, lines.join(QLatin1Char('\n')));
    }
    grid_ = new CPropertyGrid(this);
    grid_->setObjectName(QStringLiteral("propertyGrid%1").arg(kPropertyGridId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    BuildGrid();
    ShowModel();
    connect(grid_, &CPropertyGrid::valueChanged, this, &CPanePropertyGrid::OnValueChanged);
    connect(grid_, &CPropertyGrid::browseRequested, this, &CPanePropertyGrid::OnBrowse);
}

CPanePropertyGrid::~CPanePropertyGrid() {
    // The grid outlives the model (QWidget deletes children last): an edit it reports
    // while going must not reach the model.
    QObject::disconnect(grid_, nullptr, this, nullptr);
}

void CPanePropertyGrid::BuildGrid() {
    using Kind = CPropertyGrid::Kind;
    // Each caption and description is one string: the caption, a line break, the description.
    auto caption = [](int id) { return clipvane_string(id).section(QLatin1Char('\n'), 0, 0); };
    auto description = [](int id) { return clipvane_string(id).section(QLatin1Char('\n'), 1); };
    auto category = [&](int id) { grid_->AddCategory(id, caption(id), description(id)); };
    auto item = [&](int category_id, int id, Kind kind,
                    CPropertyGrid::ItemOptions options = CPropertyGrid::ItemOptions()) {
        grid_->AddItem(category_id, id, kind, caption(id), description(id), options);
    };
    const CPropertyGrid::ItemOptions digits{.digits_only = true};
    const auto integer = [](OutputOptionsModel::IntegerRange range) {
        return CPropertyGrid::ItemOptions{.minimum = range.minimum, .maximum = range.maximum};
    };

    category(kCategoryFileSettings);
    item(kCategoryFileSettings, kItemJoinIntoOne, Kind::CheckBox);
    item(kCategoryFileSettings, kItemOutputFolder, Kind::BrowseText);
    category(kCategoryProfiles);
    item(kCategoryProfiles, kItemDeviceType, Kind::SelectList);
    item(kCategoryProfiles, kItemProfile, Kind::SelectList);
    category(kCategoryOutputFormat);
    item(kCategoryOutputFormat, kItemFormat, Kind::SelectList);
    category(kCategoryVideo);
    item(kCategoryVideo, kItemVideoCodec, Kind::SelectList);
    item(kCategoryVideo, kItemVideoSize, Kind::SelectList);
    item(kCategoryVideo, kItemKeepAspectRatio, Kind::CheckBox);
    item(kCategoryVideo, kItemVideoBitrate, Kind::SelectList, digits);
    item(kCategoryVideo, kItemFrameRate, Kind::SelectList);
    category(kCategoryAudio);
    item(kCategoryAudio, kItemAudioCodec, Kind::SelectList);
    item(kCategoryAudio, kItemChannels, Kind::EditWithChoices);
    item(kCategoryAudio, kItemAudioBitrate, Kind::SelectList);
    item(kCategoryAudio, kItemSampleRate, Kind::EditWithChoices, digits);
    item(kCategoryAudio, kItemVolume, Kind::Integer, integer(OutputOptionsModel::kVolumeRange));
    category(kCategorySystem);
    item(kCategorySystem, kItemCpuUsage, Kind::Integer, integer(OutputOptionsModel::kCpuUsageRange));
    item(kCategorySystem, kItemJobsAtOnce, Kind::SelectList);
}

void CPanePropertyGrid::ShowModel() {
    for (int id : kTextItems) {
        grid_->SetChoices(id, model_->choices(id));
        grid_->SetValue(id, model_->value(id));
        grid_->SetReadOnly(id, model_->is_read_only(id));
    }
    grid_->SetValue(kItemVolume, QString::number(model_->volume()));
    grid_->SetValue(kItemCpuUsage, QString::number(model_->cpu_usage()));
    grid_->SetChoices(kItemJobsAtOnce, model_->choices(kItemJobsAtOnce));
    grid_->SetValue(kItemJobsAtOnce, model_->value(kItemJobsAtOnce));
}

void CPanePropertyGrid::OnValueChanged(int item, const QString& value) {
    const OutputOptionsModel::Change change = model_->set_value(item, value);
    ShowModel();
    if (change.refusal_id != 0) {
        // The item shows its kept value again; the user learns why the text went.
        edit_refused_ = true;
        show_message(this, clipvane_string(change.refusal_id));
        grid_->SelectItem(item);
        return;
    }
    if (change.join_changed) emit joinOptionChanged();
    if (change.totals_changed) emit updateTotals(static_cast<int>(model_->total_bitrate_kbps()));
}

void CPanePropertyGrid::OnBrowse(int item) {
    if (item != kItemOutputFolder) return;
    CBrowseForFolder browser(window(), clipvane_string(strings::kSelectOutputFolder));
    browser.SetInitialFolder(model_->value(kItemOutputFolder));
    if (!browser.SelectFolder()) return;
    OnValueChanged(kItemOutputFolder, browser.SelectedFolder);
}

bool CPanePropertyGrid::CommitEdits() {
    edit_refused_ = false;
    grid_->CommitPendingEdits();
    return !edit_refused_;
}

void CPanePropertyGrid::SaveSettings() {
    grid_->CommitPendingEdits();
    model_->save_settings();
}

bool CPanePropertyGrid::GetOutputSettings(OutputSettings* settings) {
    grid_->CommitPendingEdits();
    const OutputSettingsCheck check = model_->checked_output_settings();
    ShowModel();  // the normalised frame size
    if (!check.ok) {
        show_message(this, clipvane_string(check.message_id));
        grid_->SelectItem(check.item_id);
        return false;
    }
    settings_ = check.settings;
    if (settings != nullptr) *settings = settings_;
    return true;
}

void CPanePropertyGrid::SelectOutputFolder() {
    grid_->SelectItem(kItemOutputFolder);
}

bool CPanePropertyGrid::IsMusicFormat() const {
    return model_->value(kItemFormat) == QLatin1String("Music");
}

bool CPanePropertyGrid::IsJoinIntoOne() const {
    return model_->is_join_into_one();
}

QString CPanePropertyGrid::OutputFolder() const {
    return model_->value(kItemOutputFolder);
}
