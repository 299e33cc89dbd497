// The help: every topic number the program names has a page, a measurement's page lists the catalogue's
// units, links lead from topic to topic and back, and F1 opens the topic of the window in front.
#include "General.ConversionsPage.h"
#include "General.Help.h"
#include "General.HelpForm.h"
#include "General.HelpTopics.h"
#include "General.ModulePage.h"
#include "QOR.Conversion.Components.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolBar>

using namespace revizu;
using namespace revizu::test;

class HelpTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void everyTopicNumberHasAPage();
    void aMeasurementsPageListsTheUnitsOfTheCatalogue();
    void theUnitsTopicLinksEveryMeasurement();
    void ctrlF1OpensTheTopicOfTheMeasurementOnShow_data();
    void ctrlF1OpensTheTopicOfTheMeasurementOnShow();
    void linksLeadFromTopicToTopicAndBack();
    void aTopicWithoutAPageOpensTheContents();
    void f1OpensTheTopicOfTheWindowInFront_data();
    void f1OpensTheTopicOfTheWindowInFront();
    void theHelpClosesByKeysAndItsToolBarTakesTheFocus_data();
    void theHelpClosesByKeysAndItsToolBarTakesTheFocus();
    void rendersTheHelp();
};

void HelpTest::everyTopicNumberHasAPage() {
    // The topics the program opens: the main window and conversions, help system, units, significant
    // figures, the calculator, hidden units and comments, and one per measurement.
    QList<int> Topics = {10300, 9000, 10450, 10700, 10350, 32700, 35900};
    for (int M = 0; M < qor::QORMeasurementCount; ++M) {
        if (const int Topic = MeasurementHelpTopic(static_cast<qor::TQORMeasurement>(M)); Topic != htNone)
            Topics << Topic;
    }
    // The size proves that no measurement maps to htNone.
    QCOMPARE(Topics.size(), 7 + qor::QORMeasurementCount);
    THelpCtrl& Help = F->DM->Help();
    for (const int Topic : Topics) {
        // The failure message names the topic number that has no page.
        QVERIFY2(!THelpCtrl::TopicHtml(Topic).isEmpty(), qPrintable(QString::number(Topic)));
        Help.ShowTopic(Topic);
        // Showing each topic must land on that very topic, not a fallback, and put text in the
        // browser.
        QCOMPARE(Help.Form()->Topic(), Topic);
        QVERIFY(!Help.Form()->Browser->toPlainText().isEmpty());
    }
}

void HelpTest::aMeasurementsPageListsTheUnitsOfTheCatalogue() {
    // The Distance page is built from the converter's catalogue.
    const QString Html = THelpCtrl::TopicHtml(MeasurementHelpTopic(qor::ectDistance));
    QVERIFY(Html.contains(QStringLiteral("<h2>Distance (Length)</h2>")));
    QVERIFY(Html.contains(
        QStringLiteral("<td>Feet</td><td align=\"center\">ft</td><td align=\"right\">0.3048</td>")));
    const int Units = F->DM->Converter().ConversionClass(qor::ectDistance)->NoUnits();
    // One row per unit of the catalogue, plus one more.
    QCOMPARE(int(Html.count(QStringLiteral("<tr>"))), Units + 1);
    // Switching the converter's language rebuilds the page text in US English.
    F->DM->Converter().SetLanguage(qor::elEnglishUS);
    QVERIFY(THelpCtrl::TopicHtml(MeasurementHelpTopic(qor::ectDistance))
                .contains(QStringLiteral("Size in Meters")));
}

void HelpTest::theUnitsTopicLinksEveryMeasurement() {
    const QString Html = THelpCtrl::TopicHtml(htUnits);
    // Counts the list links to topics: exactly one per measurement.
    QCOMPARE(int(Html.count(QRegularExpression(QStringLiteral("<li><a href=\"topic:[0-9]+\">")))),
             qor::QORMeasurementCount);
    QVERIFY(Html.contains(QStringLiteral("<li><a href=\"topic:45100\">Magnetic Field Strength</a></li>")));
}

void HelpTest::ctrlF1OpensTheTopicOfTheMeasurementOnShow_data() {
    QTest::addColumn<int>("Measurement");
    QTest::addColumn<int>("Topic");
    QTest::newRow("distance") << int(qor::ectDistance) << 50100;
    // The last measurement in the catalogue covers the end of the range.
    QTest::newRow("magnetic field strength, the last in the catalogue")
        << int(qor::ectMagneticFieldStrength) << 45100;
}

void HelpTest::ctrlF1OpensTheTopicOfTheMeasurementOnShow() {
    QFETCH(int, Measurement);
    QFETCH(int, Topic);
    TMainForm& Main = F->Start();
    // Both the list and the page are set to the measurement, as a user's choice would set them.
    Main.MeasurementsLB->SelectRow(Main.MeasurementsLB->RowOfMeasurement(Measurement));
    Main.ConversionsPage()->LoadUnits(Measurement);
    QWidget* Field = Main.Page(modConversions)->findChild<QWidget*>(QStringLiteral("FromValue"));
    QVERIFY(Field);
    Field->setFocus();
    QTest::keyClick(Field, Qt::Key_F1, Qt::ControlModifier);
    THelpForm* Help = F->DM->Help().Form();
    QVERIFY(Help && Help->isVisible());
    QCOMPARE(Help->Topic(), Topic);
    const QString Name = QString::fromStdString(
        F->DM->Converter().GetMeasurementName(static_cast<qor::TQORMeasurement>(Measurement)));
    // The page opens with the measurement's name from the converter, so the right page is shown
    // and not only the right number.
    QVERIFY(Help->Browser->toPlainText().startsWith(Name));
    Help->close();
}

void HelpTest::linksLeadFromTopicToTopicAndBack() {
    THelpCtrl& Help = F->DM->Help();
    Help.ShowTopic(htContents);
    THelpBrowser* Browser = Help.Form()->Browser;
    // Follows two links in turn; one step back must then return to the units topic.
    Browser->setSource(THelpCtrl::TopicUrl(htUnits));
    Browser->setSource(THelpCtrl::TopicUrl(50100));
    QCOMPARE(Help.Form()->Topic(), 50100);
    Browser->backward();
    QCOMPARE(Help.Form()->Topic(), int(htUnits));
    // A link to anything but a topic shows nothing from outside the program.
    QVERIFY(!Browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/passwd")))
                 .isValid());
}

void HelpTest::aTopicWithoutAPageOpensTheContents() {
    THelpCtrl& Help = F->DM->Help();
    // An unknown number and htNone both fall back to the contents.
    Help.ShowTopic(12345);
    QCOMPARE(Help.Form()->Topic(), int(htContents));
    Help.ShowTopic(htNone);
    QCOMPARE(Help.Form()->Topic(), int(htContents));
}

void HelpTest::f1OpensTheTopicOfTheWindowInFront_data() {
    QTest::addColumn<int>("Module");
    QTest::addColumn<int>("Topic");
    QTest::newRow("conversions page") << int(modConversions) << 10300;
    // This page has no topic of its own, so it expects 9000, the same topic the conversions page
    // does not use.
    QTest::newRow("information page, no topic of its own") << int(modInfo) << 9000;
    // Module 0 stands for a dialog: the topic is set on the dialog and is also the one expected.
    QTest::newRow("a dialog with its topic") << 0 << 32700;
}

void HelpTest::f1OpensTheTopicOfTheWindowInFront() {
    QFETCH(int, Module);
    QFETCH(int, Topic);
    TMainForm& Main = F->Start();
    std::unique_ptr<QDialog> Dialog;
    QWidget* Target = nullptr;
    if (Module != 0) {
        Main.ShowModule(Module);
        // The line edit is a child of the page, so the focus, and with it F1, is inside that page.
        Target = new QLineEdit(Main.Page(Module));
    } else {
        Dialog = std::make_unique<QDialog>(&Main);
        SetHelpTopic(Dialog.get(), Topic);
        Target = new QLineEdit(Dialog.get());
        Dialog->show();
        // Waits until the dialog is active so F1 reaches it and not the main window.
        QVERIFY(QTest::qWaitForWindowActive(Dialog.get()));
    }
    Target->show();
    Target->setFocus();
    QTest::keyClick(Target, Qt::Key_F1);
    THelpForm* Help = F->DM->Help().Form();
    QVERIFY(Help && Help->isVisible());
    QCOMPARE(Help->Topic(), Topic);
    Help->close();
}

void HelpTest::theHelpClosesByKeysAndItsToolBarTakesTheFocus_data() {
    QTest::addColumn<int>("Key");
    QTest::addColumn<int>("Modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    // Either key must close the form.
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void HelpTest::theHelpClosesByKeysAndItsToolBarTakesTheFocus() {
    QFETCH(int, Key);
    QFETCH(int, Modifiers);
    THelpCtrl& Help = F->DM->Help();
    Help.ShowTopic(htMainWindow);
    THelpForm* Form = Help.Form();
    // Waits for the form to be active so focus and keys reach it.
    QVERIFY(QTest::qWaitForWindowActive(Form));
    // A screen reader names the page by its heading.
    QCOMPARE(Form->Browser->accessibleName(), QStringLiteral("Converting a value"));
    Form->Browser->setFocus();
    // Shift+Tab from the page's first link leads back into the tool bar.
    QTest::keyClick(Form->Browser, Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* Focused = QApplication::focusWidget();
    QVERIFY(Focused != nullptr && Form->ToolBar->isAncestorOf(Focused));
    // The close key goes to the tool-bar widget, so closing works with the focus outside the
    // browser.
    QTest::keyClick(Focused, Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
    QVERIFY(!Form->isVisible());
}

void HelpTest::rendersTheHelp() {
    THelpCtrl& Help = F->DM->Help();
    Help.ShowTopic(50100);
    // Saves images of the Distance topic and of the contents; each save must succeed.
    QVERIFY(SaveRender(Help.Form(), QStringLiteral("HelpDistance")));
    Help.ShowTopic(htContents);
    QVERIFY(SaveRender(Help.Form(), QStringLiteral("HelpContents")));
    Help.Form()->close();
}

REVIZU_TEST_CLASS(HelpTest);
#include "HelpTest.moc"
