#include "CPanePropertyGrid.h"

CPanePropertyGrid::CPanePropertyGrid(QWidget* parent) : QWidget(parent) {}
CPanePropertyGrid::~CPanePropertyGrid() = default;
void CPanePropertyGrid::SaveSettings() {}
bool CPanePropertyGrid::GetOutputSettings(OutputSettings*) {
    return false;
}
bool CPanePropertyGrid::IsJoinIntoOne() const {
    return false;
}
