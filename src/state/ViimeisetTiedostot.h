#pragma once

#include <QObject>
#include <QStringList>

namespace basTIEDOSTOT {
// How many recent plans the program keeps.
inline constexpr int ViimeisiaEnintaan = 7;
} // namespace basTIEDOSTOT

// The recent plans, the most recent first, at most 7, no path twice. Paths keep
// their case and are compared exactly: on this system two paths that differ in
// case are two files. The main window rebuilds its menu entries on `muuttui`.
class ViimeisetTiedostot : public QObject {
    Q_OBJECT
public:
    const QStringList& polut() const { return polut_; }
    int lukumaara() const { return int(polut_.size()); }

    void asetaPolut(const QStringList& polut);
    // Puts the path first; a longer list loses its oldest entry.
    void LisaaViimeisiin(const QString& polku);
    // Removes entry i, counted from 1.
    void PoistaViimeisista(int i);

    // The caption of menu entry i (from 1): a plan in the given folder (the user's plan folder) shows
    // only its file name after the number.
    QString valikkoteksti(int i, const QString& ohjelmakansio) const;

    // The checks of a click on entry i before the plan is opened: a missing file
    // is reported and dropped from the list, a file of another program version is
    // refused. Returns the path to open, or an empty text.
    QString avattavaPolku(int i);

signals:
    void muuttui();

private:
    QStringList polut_;
};
