// Qt's own texts (the edit box's context menu, standard dialogs) in Chinese.
#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QCoreApplication;
QT_END_NAMESPACE

namespace quorvel {

// Loads Qt's zh_CN translations into the application; false when they are
// not installed, and then Qt's texts stay English.
bool InstallChineseTranslations(QCoreApplication& app);

} // namespace quorvel
