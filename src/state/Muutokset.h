#pragma once

#include <QObject>

namespace GLOBAL {

// Tells the windows what a committed change of the open plan touched, so that
// each refreshes itself instead of being updated by another window. Nothing is
// told from inside a transaction, and nothing of work that was rolled back.
class Muutokset : public QObject {
    Q_OBJECT
signals:
    void lohkoLisatty(qint32 keyLohko);
    void lohkoMuutettu(qint32 keyLohko);
    void lohkoPoistettu(qint32 keyLohko);
    void suunnitelmaTallennettu(qint32 keyLohko);
    void suunnitelmaPoistettu(qint32 keyLohko);
    void varastotMuuttuivat();
    void tilatiedotMuuttuivat();
};

} // namespace GLOBAL
