#include "plans/ui/Lohkolistanrivit.h"

#include <QListWidget>

QList<LohkolistanRivi> lohkolistanRivit(const QListWidget& lista)
{
    QList<LohkolistanRivi> rivit;
    rivit.reserve(lista.count());
    for (int i = 0; i < lista.count(); ++i)
        rivit << LohkolistanRivi{lista.item(i)->text(), lista.item(i)->data(Qt::UserRole).toInt()};
    return rivit;
}
