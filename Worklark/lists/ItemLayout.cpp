/*
 * Converts the list or gallery choice to and from its stored text, and builds the picker that
 * writes it. Reading and writing go through the same settings key. Null settings are accepted:
 * reading then gives the list and writing does nothing.
 */
#include "ItemLayout.h"

#include "look/SegmentedPicker.h"

#include "look/SecondaryText.h"
#include "look/Symbols.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>

namespace wl {

QString itemLayoutRawValue(ItemLayout layout)
{
    return layout == ItemLayout::gallery ? QStringLiteral("gallery") : QStringLiteral("list");
}

ItemLayout itemLayoutFromRawValue(const QString &text)
{
    return text == QLatin1String("gallery") ? ItemLayout::gallery : ItemLayout::list;
}

ItemLayout storedItemLayout(const Settings *settings)
{
    return settings ? itemLayoutFromRawValue(settings->stringValue(sectionLayoutKey)) : ItemLayout::list;
}

void storeItemLayout(Settings *settings, ItemLayout layout)
{
    if (settings) {
        settings->setValue(sectionLayoutKey, itemLayoutRawValue(layout));
    }
}

SegmentedPicker *makeLayoutPicker(Settings *settings, ItemLayout current)
{
    const QColor colour = QApplication::palette().color(QPalette::WindowText);
    // The segments must stand in the order of the enum, list 0 and gallery 1, because the index is
    // cast from ItemLayout here and back to it in the handler below.
    auto *picker = new SegmentedPicker(QCoreApplication::translate("ItemLayout", "View"),
                                       {{QCoreApplication::translate("ItemLayout", "List"), symbolIcon(QStringLiteral("list.bullet"), colour)},
                                        {QCoreApplication::translate("ItemLayout", "Gallery"), symbolIcon(QStringLiteral("square.grid.2x2"), colour)}},
                                       static_cast<int>(current));
    picker->setObjectName(QStringLiteral("layoutPicker"));
    picker->setToolTip(QCoreApplication::translate("ItemLayout", "Show as a list or as a gallery"));
    // The picker is also the context object, so the connection ends with it. The settings are held
    // as a plain pointer and have to outlive the picker.
    QObject::connect(picker, &SegmentedPicker::chosen, picker, [settings](int index) {
        storeItemLayout(settings, static_cast<ItemLayout>(index));
    });
    return picker;
}

} // namespace wl
