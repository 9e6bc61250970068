#pragma once

#include <QString>

namespace wl {

class Settings;
class SegmentedPicker;

// How the list pages (projects, archived, groups, clients) show their items;
// one stored choice for all of them.
enum class ItemLayout { list, gallery };

inline const QString sectionLayoutKey = QStringLiteral("sectionLayout");

QString itemLayoutRawValue(ItemLayout layout);
// Absent or unknown text reads as the list.
ItemLayout itemLayoutFromRawValue(const QString &text);
// Without settings (a run without a settings file) the list.
ItemLayout storedItemLayout(const Settings *settings);
void storeItemLayout(Settings *settings, ItemLayout layout);

// The toolbar's "View" control: list or gallery, icons only. Choosing writes
// the stored setting.
SegmentedPicker *makeLayoutPicker(Settings *settings, ItemLayout current);

} // namespace wl
