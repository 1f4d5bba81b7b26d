#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

// Asks the year a plan is made for.
class frmSuunnitteluvuosi : public QDialog {
    Q_OBJECT
public:
    explicit frmSuunnitteluvuosi(QWidget* parent = nullptr);

    // Shows the given year, or the year proposed for today, and gives the year
    // accepted; nothing when the dialog was closed without "Hyväksy".
    static std::optional<QString> KysyVuosi(const std::optional<QString>& vvntVuosi = std::nullopt,
                                            QWidget* parent = nullptr);

    QLineEdit* txtVuosi;
    QPushButton* cmdOK;

private:
    void cmdOK_Click();
};
