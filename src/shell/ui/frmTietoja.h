#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about window: title, version, disclaimer and the maker's lines.
class frmTietoja : public QDialog {
    Q_OBJECT
public:
    explicit frmTietoja(QWidget* parent = nullptr);

    QLabel* Picture1;
    QLabel* imgAiti;
    QLabel* lblOhjelma;
    QLabel* lblVersionumero;
    QLabel* lblVastuu;
    QPushButton* cmdSelaa;
    QPushButton* cmdSulje;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    QString kotisivu_;
};
