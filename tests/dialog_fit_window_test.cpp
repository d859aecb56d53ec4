// The dialogs the window opens fit their content in every language: wrapped lines whole,
// buttons at the bottom however tall, Enter for the default button, dates in the locale's form.
#include "scoped_language.h"
#include "test_support.h"

#include "i18n/language.h"
#include "mainwindow/frmeditreminder.h"
#include "mainwindow/frmrepeating.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace fb::test {
namespace {

// name labels the test instance; lang is the locale string handed to ScopedLanguage.
struct Language {
    const char *name;
    const char *lang;
};

class DialogFitTest : public ::testing::TestWithParam<Language> {
protected:
    // language is declared before translations, so the locale is already in force when
    // translations and any dialog are built.
    DialogFitTest() : language(GetParam().lang) {}

    // A new series on Monday 14 September 2009 that ends on a date: the longest summary.
    std::unique_ptr<frmRepeatingReminder> repeating() {
        // The unique_ptr owns the dialog, so delete-on-close is turned off; otherwise closing it
        // would delete it once and the pointer would delete it again.
        auto dialog = std::make_unique<frmRepeatingReminder>(frmRepeatingReminder::Kind::newSeries);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->ShowReminder(QStringLiteral("Water the tomatoes in the greenhouse"), std::nullopt,
                             {14, 9, 2009}, std::nullopt);
        dialog->findChild<QComboBox *>(QStringLiteral("cboEnds"))->setCurrentIndex(1);
        dialog->show();
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    ScopedLanguage language;
    Translations translations;
};

// Three sizes are tried: as shown, 300 pixels taller, and the narrowest allowed width. At each,
// the wrapped summary must get at least its height for its width, the buttons must sit below it,
// and their bottom must be within 20 pixels of the dialog's.
TEST_P(DialogFitTest, TheRepeatingSummaryIsWholeAndTheButtonsStayAtTheBottom) {
    const auto dialog = repeating();
    auto *summary = dialog->findChild<QLabel *>(QStringLiteral("lblSummary"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttons"));
    ASSERT_GT(summary->text().size(), 60) << "a summary that wraps";
    for (const QSize size : {dialog->size(), dialog->size() + QSize(0, 300),
                             QSize(dialog->minimumWidth(), dialog->height())}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        dialog->resize(size);
        QCoreApplication::processEvents();
        // Forces the layout to run so the geometries read next are current.
        dialog->layout()->activate();
        EXPECT_GE(summary->height(), summary->heightForWidth(summary->width()))
            << summary->text().toStdString();
        EXPECT_GE(buttons->geometry().top(), summary->geometry().bottom());
        EXPECT_GE(buttons->geometry().bottom(), dialog->height() - 20)
            << "the buttons stay at the bottom";
    }
}

// Return in each drop-down must reach the default button, so saveRequested fires once per box,
// twice in all.
TEST_P(DialogFitTest, EnterInADropDownPressesOK) {
    const auto dialog = repeating();
    QSignalSpy saved(dialog.get(), &frmRepeatingReminder::saveRequested);
    for (const char *name : {"cboRepeats", "cboEnds"}) {
        SCOPED_TRACE(name);
        auto *box = dialog->findChild<QComboBox *>(QString::fromLatin1(name));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(saved.count(), 2);
}

TEST_P(DialogFitTest, TheEditWindowKeepsItsButtonsAtTheBottom) {
    RecordedMessages messages;
    frmEditReminder dialog(messages);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(dialog.size() + QSize(0, 300));
    QCoreApplication::processEvents();
    const auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    // Maps the OK button's bottom edge into dialog coordinates and requires it within 20 pixels of
    // the bottom of the taller dialog.
    EXPECT_GE(ok->mapTo(&dialog, QPoint(0, ok->height())).y(), dialog.height() - 20);
}

// One date of a series and an event that does not repeat have no rule to widen the dialog:
// their text still shows whole, as in the dialogs that have one.
TEST_P(DialogFitTest, ATextOfSomeFortyLettersShowsWholeInEveryKind) {
    using Kind = frmRepeatingReminder::Kind;
    // A text of about forty letters. The 12 pixels below allow for the line edit's frame and
    // margins on both sides.
    const QString text = QStringLiteral("Dentist appointment with Dr Ann Smith");
    for (const Kind kind : {Kind::newSeries, Kind::series, Kind::oneDate, Kind::event}) {
        SCOPED_TRACE(static_cast<int>(kind));
        frmRepeatingReminder dialog(kind);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.ShowReminder(text, events::TimeOfDay{19, 0}, {14, 9, 2009}, std::nullopt);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("txtText"));
        // The frame and margins of a line edit take a few pixels on each side.
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(text) + 12)
            << "the text box is " << box->width() << " pixels wide";
    }
}

// The summary holds the caption form of 14 September 2009, the date field shows the locale's form
// with editDateFormat and the full year, and shortDate gives the caption's text.
TEST_P(DialogFitTest, DatesTakeTheCaptionsForm) {
    const auto dialog = repeating();
    const QString caption = captionDate({14, 9, 2009});
    EXPECT_TRUE(dialog->findChild<QLabel *>(QStringLiteral("lblSummary"))->text().contains(caption))
        << "the first dates";
    const QString field = dialog->findChild<QDateEdit *>(QStringLiteral("datFirst"))->text();
    // The same form, the year in full.
    EXPECT_EQ(field, QLocale().toString(QDate(2009, 9, 14), editDateFormat()));
    EXPECT_TRUE(field.endsWith(QStringLiteral("2009"))) << field.toStdString();
    EXPECT_EQ(shortDate({14, 9, 2009}), caption);
}

// The lambda names each instance after Language.name, so a failure reads as e.g.
// Languages/DialogFitTest.DatesTakeTheCaptionsForm/German.
INSTANTIATE_TEST_SUITE_P(Languages, DialogFitTest,
                         ::testing::Values(Language{"English", "en_GB.UTF-8"},
                                           Language{"German", "de_DE.UTF-8"},
                                           Language{"French", "fr_FR.UTF-8"},
                                           Language{"Spanish", "es_ES.UTF-8"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace fb::test
