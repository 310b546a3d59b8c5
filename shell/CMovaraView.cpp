#include "CMovaraView.h"

CMovaraView::CMovaraView(QWidget* parent) : QWidget(parent) {}
CMovaraView::~CMovaraView() = default;
void CMovaraView::AddSource(bool) {}
void CMovaraView::AddFiles(const QStringList&, bool) {}
void CMovaraView::RemoveSelected() {}
void CMovaraView::ClearQueue() {}
void CMovaraView::MoveSelectedUp() {}
void CMovaraView::MoveSelectedDown() {}
void CMovaraView::TrimSelected() {}
void CMovaraView::SetJoinMode(bool) {}
void CMovaraView::SetOutputBitrateAll(int) {}
void CMovaraView::ShowTotals() {}
int CMovaraView::RowCount() const {
    return 0;
}
int CMovaraView::SelectedRow() const {
    return -1;
}
bool CMovaraView::CanRemove() const {
    return false;
}
bool CMovaraView::CanMoveUp() const {
    return false;
}
bool CMovaraView::CanMoveDown() const {
    return false;
}
bool CMovaraView::CanTrim() const {
    return false;
}
std::vector<JobSource> CMovaraView::JobSources() const {
    return {};
}
