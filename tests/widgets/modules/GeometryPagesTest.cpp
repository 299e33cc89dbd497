// The circle and sphere pages inside the program, worked with real keys: a value typed into any field
// gives every other, the decimals spin reaches every number, a negative length or area is told to the
// user and leaves the fields as they were, and Clear.
#include "Module.CircleCalc.h"
#include "Module.SphereCalc.h"
#include "ModulesFixture.h"
#include "QtTestSupport.h"
#include "Revizu.Calculator.h"

#include "QOR.Math.Geometry.h"
#include "QOR.Math.Globals.h"
#include "QOR.VCL.SpinEdits.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

using namespace revizu;
using namespace revizu::test;

namespace {

// Types Text into Edit in place of what it holds and leaves it with Tab, as a user does.
void Enter(QLineEdit* Edit, const QString& Text) {
    // Selecting all first makes the typed text replace the field's value. Tab then leaves the
    // field, which is what makes the page work out the other fields. QVERIFY here returns from
    // Enter only.
    Edit->setFocus();
    QVERIFY(Edit->hasFocus());
    Edit->selectAll();
    QTest::keyClicks(Edit, Text);
    QTest::keyClick(Edit, Qt::Key_Tab);
}

QString TextOf(TGeometryPage* Page, const char* Name) {
    return Page->Field(Name)->text();
}

// The tolerance is relative: for an expected 5, the allowed error is 5e-14. When Expected is 0,
// only an exact match passes.
bool Near(double Value, double Expected) {
    return std::fabs(Value - Expected) <= 1e-14 * std::fabs(Expected);
}

} // namespace

class GeometryPagesTest : public TModulesTestCase {
    Q_OBJECT

private Q_SLOTS:
    void aRadiusOfOneGivesEveryMeasureOfTheCircle();
    void eachFieldGivesTheRadius_data();
    void eachFieldGivesTheRadius();
    void fifteenDecimalsReachBothPagesAndThePreference();
    void everyDigitOfAWideValueIsShown_data();
    void everyDigitOfAWideValueIsShown();
    void aNegativeLengthOrAreaIsToldAndChangesWhatThePartSays_data();
    void aNegativeLengthOrAreaIsToldAndChangesWhatThePartSays();
    void thePopUpCalculatorGivesTheFieldItsValue_data();
    void thePopUpCalculatorGivesTheFieldItsValue();
    void aCancelledPopUpKeepsTheFieldsAndTakesTheDecimalsBack();
    void anUnreadableExpressionIsToldAndChangesNothing();
    void aMeasureTooLargeToHoldIsToldAndEveryFieldKeepsItsValue_data();
    void aMeasureTooLargeToHoldIsToldAndEveryFieldKeepsItsValue();
    void escapeAfterEnterReturnsToTheValueEnterCommitted();
    void altLClearsEveryField();
    void theFieldsLineUpBesideThePicture();
    void rendersThePagesInTwoStyles();
};

void GeometryPagesTest::aRadiusOfOneGivesEveryMeasureOfTheCircle() {
    auto* Page = Show<TCircleCalcForm>(modCircleCalc);
    // Focus starts in the Radius field.
    QCOMPARE(QApplication::focusWidget(), Page->Field("Radius"));
    // Eight decimals are set before the radius, so every result shows eight places.
    Enter(Page->DecimalPlacesSE, QStringLiteral("8"));
    Enter(Page->Field("Radius"), QStringLiteral("1"));
    // With radius 1: diameter 2, circumference 2π, area π, semicircle perimeter with its diameter
    // π+2 = 5.14159265, arc alone π, and semicircle area π/2 = 1.57079633.
    QCOMPARE(TextOf(Page, "Diameter"), QStringLiteral("2.00000000"));
    QCOMPARE(TextOf(Page, "Circumference"), QStringLiteral("6.28318531"));
    QCOMPARE(TextOf(Page, "Area"), QStringLiteral("3.14159265"));
    QCOMPARE(TextOf(Page, "SCircumference"), QStringLiteral("5.14159265"));
    QCOMPARE(TextOf(Page, "SCircumference2"), QStringLiteral("3.14159265"));
    QCOMPARE(TextOf(Page, "SArea"), QStringLiteral("1.57079633"));
}

void GeometryPagesTest::eachFieldGivesTheRadius_data() {
    QTest::addColumn<int>("Module");
    QTest::addColumn<QString>("Field");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<double>("Radius");
    QTest::addColumn<double>("Held"); // what the field holds after it was left
    const double Pi = double(qor::QORPi);
    // Each row's expected radius solves the field's formula for r. For the diameter, 10 gives r =
    // 5.
    QTest::newRow("circle diameter") << int(modCircleCalc) << "Diameter"
                                     << "10" << 5.0 << 10.0;
    // 2πr = 10 gives r = 10/(2π), about 1.59.
    QTest::newRow("circle circumference") << int(modCircleCalc) << "Circumference"
                                          << "10" << 10 / (2 * Pi) << 10.0;
    // πr² = 10 gives r = √(10/π).
    QTest::newRow("circle area") << int(modCircleCalc) << "Area"
                                 << "10" << std::sqrt(10 / Pi) << 10.0;
    // Arc πr plus diameter 2r equals 10, giving r = 10/(π+2).
    QTest::newRow("semicircle with its diameter") << int(modCircleCalc) << "SCircumference"
                                                  << "10" << 10 / (Pi + 2) << 10.0;
    // The arc alone: πr = 10.
    QTest::newRow("semicircle arc alone") << int(modCircleCalc) << "SCircumference2"
                                          << "10" << 10 / Pi << 10.0;
    // The half area πr²/2 = 10 gives r = √(20/π).
    QTest::newRow("semicircle area") << int(modCircleCalc) << "SArea"
                                     << "10" << std::sqrt(20 / Pi) << 10.0;
    // 4πr² = 4 gives r = √(1/π).
    QTest::newRow("sphere surface") << int(modSphereCalc) << "SurfaceArea"
                                    << "4" << std::sqrt(1 / Pi) << 4.0;
    // (4/3)πr³ = 4 gives r = ∛(3/π).
    QTest::newRow("sphere volume") << int(modSphereCalc) << "Volume"
                                   << "4" << std::cbrt(3 / Pi) << 4.0;
    // The curved half 2πr² plus the face πr² make 3πr² = 3, so r = √(1/π).
    QTest::newRow("hemisphere with its face") << int(modSphereCalc) << "HSurfaceArea"
                                              << "3" << std::sqrt(1 / Pi) << 3.0;
    // 2πr² = 2 gives the same radius.
    QTest::newRow("hemisphere surface 2 without its face") << int(modSphereCalc) << "HSurfaceArea2"
                                                           << "2" << std::sqrt(1 / Pi) << 2.0;
    // (2/3)πr³ = 2 gives r = ∛(3/π).
    QTest::newRow("hemisphere volume") << int(modSphereCalc) << "HVolume"
                                       << "2" << std::cbrt(3 / Pi) << 2.0;
    // The field evaluates the expression: (1+4)/2 = 2.5.
    QTest::newRow("sphere radius as an expression") << int(modSphereCalc) << "Radius"
                                                    << "(1+4)/2" << 2.5 << 2.5;
}

void GeometryPagesTest::eachFieldGivesTheRadius() {
    QFETCH(int, Module);
    QFETCH(QString, Field);
    QFETCH(QString, Typed);
    QFETCH(double, Radius);
    QFETCH(double, Held);
    // Show returns the base page, and dynamic_cast gives null unless it is a geometry page.
    auto* Page = dynamic_cast<TGeometryPage*>(Show<TModulePage>(Module));
    QVERIFY(Page != nullptr);
    Enter(Page->Field(Field.toLatin1().constData()), Typed);
    // Seventeen significant digits print the radius exactly enough to tell doubles apart.
    QVERIFY2(Near(Page->RadiusValue(), Radius), qPrintable(QString::number(Page->RadiusValue(), 'g', 17)));
    QVERIFY(Near(double(Page->Field("Radius")->AsFloat()), Radius));
    QVERIFY(Near(double(Page->Field("Diameter")->AsFloat()), 2 * Radius));
    // The field left keeps what was typed, whatever it was made from.
    QCOMPARE(double(Page->Field(Field.toLatin1().constData())->AsFloat()), Held);
}

void GeometryPagesTest::fifteenDecimalsReachBothPagesAndThePreference() {
    auto* Circle = Show<TCircleCalcForm>(modCircleCalc);
    Enter(Circle->Field("Radius"), QStringLiteral("1"));
    // The decimals are changed after the radius, so the fields already filled are reformatted.
    Enter(Circle->DecimalPlacesSE, QStringLiteral("15"));
    // The spin writes through to the shared default formatter.
    QCOMPARE(int(F->DM->DefFormatter().FloatSettings()->DecimalPlaces()), 15);
    QCOMPARE(TextOf(Circle, "Area"), QStringLiteral("3.141592653589793"));
    auto* Sphere = Show<TSphereCalcForm>(modSphereCalc);
    // The sphere page picks up the same setting when shown.
    QCOMPARE(Sphere->DecimalPlacesSE->Value(), 15);
    Enter(Sphere->Field("Radius"), QStringLiteral("1"));
    for (TGeometryPage* Page : {static_cast<TGeometryPage*>(Circle), static_cast<TGeometryPage*>(Sphere)}) {
        for (auto* Edit : Page->findChildren<TGeometryEdit*>()) {
            const QString Text = Edit->text();
            // Digits after the point number size minus the point's index minus 1:
            // "3.141592653589793" has size 17 and its point at index 1, giving 15.
            QCOMPARE(Text.size() - Text.indexOf(QLatin1Char('.')) - 1, 15);
        }
    }
    // Stop writes the preferences, and StoreText then holds the stored decimal count.
    F->Stop();
    QVERIFY(F->StoreText().contains("Decimal Places=15"));
}

void GeometryPagesTest::everyDigitOfAWideValueIsShown_data() {
    QTest::addColumn<int>("Module");
    QTest::addColumn<QString>("Radius");
    QTest::newRow("circle of radius ten thousand") << int(modCircleCalc) << "10000";
    QTest::newRow("circle of radius a hundred million") << int(modCircleCalc) << "1e8";
    QTest::newRow("sphere of radius ten thousand") << int(modSphereCalc) << "10000";
    QTest::newRow("sphere of a negative radius") << int(modSphereCalc) << "-1e6";
}

// A text wider than its field would be scrolled to its end, its leading digits out of sight.
void GeometryPagesTest::everyDigitOfAWideValueIsShown() {
    QFETCH(int, Module);
    QFETCH(QString, Radius);
    auto* Page = dynamic_cast<TGeometryPage*>(Show<TModulePage>(Module));
    Enter(Page->DecimalPlacesSE, QStringLiteral("15"));
    Enter(Page->Field("Radius"), Radius);
    for (TGeometryEdit* Edit : Page->findChildren<TGeometryEdit*>()) {
        // A negative radius fills only Radius and Diameter; the other fields are skipped.
        if (Page->RadiusValue() < 0 && Edit->objectName() != QLatin1String("Radius") &&
            Edit->objectName() != QLatin1String("Diameter"))
            continue; // the fields a negative radius stops
        const QString Text = Edit->text();
        QStyleOptionFrame Option;
        Option.initFrom(Edit);
        const int Room =
            Edit->style()->subElementRect(QStyle::SE_LineEditContents, &Option, Edit).width() - 4;
        // The whole text must fit the field's content width less 4.
        QVERIFY2(Edit->fontMetrics().horizontalAdvance(Text) <= Room, qPrintable(Edit->objectName() + Text));
        // Reading the shown text back through the formatter must give the held value to within
        // 1e-15 relative, so no digit that matters is lost.
        const double Read = double(F->DM->DefFormatter().StrToExtended(Text.toStdString()));
        const double Held = double(Edit->AsFloat());
        QVERIFY2(std::fabs(Read - Held) <= 1e-15 * std::fabs(Held), qPrintable(Edit->objectName() + Text));
    }
}

void GeometryPagesTest::aNegativeLengthOrAreaIsToldAndChangesWhatThePartSays_data() {
    QTest::addColumn<int>("Module");
    QTest::addColumn<QString>("Field");
    QTest::addColumn<QString>("Message");
    QTest::addColumn<bool>("RadiusFollows"); // Radius and Diameter show the negative radius
    QTest::newRow("circle radius") << int(modCircleCalc) << "Radius"
                                   << "Length must not be Negative" << true;
    QTest::newRow("circle diameter") << int(modCircleCalc) << "Diameter"
                                     << "Length must not be Negative" << true;
    QTest::newRow("circle circumference") << int(modCircleCalc) << "Circumference"
                                          << "Length must not be Negative" << false;
    QTest::newRow("circle area") << int(modCircleCalc) << "Area"
                                 << "Area must not be Negative" << false;
    QTest::newRow("semicircle area") << int(modCircleCalc) << "SArea"
                                     << "Area must not be Negative" << false;
    QTest::newRow("sphere volume") << int(modSphereCalc) << "Volume"
                                   << "Length must not be Negative" << false;
}

void GeometryPagesTest::aNegativeLengthOrAreaIsToldAndChangesWhatThePartSays() {
    QFETCH(int, Module);
    QFETCH(QString, Field);
    QFETCH(QString, Message);
    QFETCH(bool, RadiusFollows);
    auto* Page = dynamic_cast<TGeometryPage*>(Show<TModulePage>(Module));
    Enter(Page->Field("Radius"), QStringLiteral("1"));
    // The circumference for radius 1 is kept, to compare after the negative entry.
    const QString Circumference = TextOf(Page, "Circumference");
    Enter(Page->Field(Field.toLatin1().constData()), QStringLiteral("-2"));
    // QTRY_COMPARE waits for the warning, which may arrive after the key has been handled.
    QTRY_COMPARE(F->Warnings, QStringList{Message});
    // The circumference text changes only when it is the field typed into, since it then holds the
    // typed -2.
    QCOMPARE(TextOf(Page, "Circumference") == Circumference, Field != QLatin1String("Circumference"));
    QCOMPARE(Page->RadiusValue() < 0, RadiusFollows);
    QCOMPARE(Page->Field("Diameter")->AsFloat() < 0, RadiusFollows);
    // The program carries on: a valid value mends every field.
    Enter(Page->Field("Radius"), QStringLiteral("2"));
    QCOMPARE(double(Page->Field("Diameter")->AsFloat()), 4.0);
    QCOMPARE(F->Warnings.size(), 1);
}

void GeometryPagesTest::thePopUpCalculatorGivesTheFieldItsValue_data() {
    QTest::addColumn<int>("Module");
    QTest::addColumn<QString>("Field");
    QTest::addColumn<bool>("DoubleClick"); // else the button beside the field
    QTest::newRow("circle radius by its button") << int(modCircleCalc) << "Radius" << false;
    QTest::newRow("semicircle with its diameter by its button")
        << int(modCircleCalc) << "SCircumference" << false;
    QTest::newRow("sphere volume by a double click") << int(modSphereCalc) << "Volume" << true;
}

void GeometryPagesTest::thePopUpCalculatorGivesTheFieldItsValue() {
    QFETCH(int, Module);
    QFETCH(QString, Field);
    QFETCH(bool, DoubleClick);
    auto* Page = dynamic_cast<TGeometryPage*>(Show<TModulePage>(Module));
    TGeometryEdit* Edit = Page->Field(Field.toLatin1().constData());
    Enter(Edit, QStringLiteral("3"));
    const double Before = Page->RadiusValue();
    QRect Window;
    // A zero-delay timer runs once the calculator's modal loop spins, because the click below
    // blocks in its exec. "*2=" turns 3 into 6, and F10 hands the result back, as the field's 6
    // shows.
    QTimer::singleShot(0, [&Window] {
        auto* Form = qobject_cast<TCalculatorForm*>(QApplication::activeModalWidget());
        QVERIFY2(Form != nullptr, "no calculator open");
        // The calculator's frame is kept for the position checks below.
        Window = Form->frameGeometry();
        QTest::keyClicks(Form->focusWidget(), QStringLiteral("*2="));
        QTest::keyClick(Form->focusWidget(), Qt::Key_F10);
    });
    if (DoubleClick)
        QTest::mouseDClick(Edit, Qt::LeftButton);
    else
        QTest::mouseClick(Page->CalcButton(Edit), Qt::LeftButton);
    // At the picture's corner, moved left only as far as keeps the window on the (small test) screen.
    const QPoint Corner = Page->ImagePanel->mapToGlobal(QPoint(0, 0));
    // The calculator's top lines up with the picture's corner.
    QCOMPARE(Window.top(), Corner.y());
    QVERIFY(Window.left() <= Corner.x());
    // It sits either at the corner or pushed left, with its right edge within 8 px of the screen's
    // usable right edge.
    QVERIFY(Window.left() == Corner.x() || Window.right() >= Page->screen()->availableGeometry().right() - 8);
    QCOMPARE(double(Edit->AsFloat()), 6.0);
    // A field raised from 3 to 6 always gives a larger radius.
    QVERIFY(Page->RadiusValue() > Before);
    QCOMPARE(double(Page->Field("Diameter")->AsFloat()), 2 * Page->RadiusValue());
    // Focus returns to the field only after the calculator has closed, so QTRY waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), Edit);
}

void GeometryPagesTest::aCancelledPopUpKeepsTheFieldsAndTakesTheDecimalsBack() {
    auto* Page = Show<TCircleCalcForm>(modCircleCalc);
    Enter(Page->Field("Radius"), QStringLiteral("2"));
    // this is captured for F.
    QTimer::singleShot(0, [this] {
        auto* Form = qobject_cast<TCalculatorForm*>(QApplication::activeModalWidget());
        QVERIFY2(Form != nullptr, "no calculator open");
        QTest::keyClicks(Form->focusWidget(), QStringLiteral("+1="));
        // What the calculator's own decimals spin would do.
        F->DM->DefFormatter().FloatSettings()->SetDecimalPlaces(9);
        // Escape cancels the calculator.
        QTest::keyClick(Form->focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(Page->CalcButton(Page->Field("Area")), Qt::LeftButton);
    // The radius stays 2.
    QCOMPARE(Page->RadiusValue(), 2.0);
    // The decimal count returns to the page's spin value, undoing the 9 set inside the calculator.
    QCOMPARE(int(F->DM->DefFormatter().FloatSettings()->DecimalPlaces()), Page->DecimalPlacesSE->Value());
}

void GeometryPagesTest::anUnreadableExpressionIsToldAndChangesNothing() {
    auto* Page = Show<TCircleCalcForm>(modCircleCalc);
    Enter(Page->Field("Radius"), QStringLiteral("1"));
    // "foo" names nothing the expression reader knows, and the warning quotes it.
    Enter(Page->Field("Area"), QStringLiteral("2*foo"));
    QTRY_COMPARE(F->Warnings.size(), 1);
    QVERIFY(F->Warnings.first().contains(QStringLiteral("foo")));
    QCOMPARE(Page->RadiusValue(), 1.0);
    // The area keeps CircleArea(1), which is π.
    QCOMPARE(double(Page->Field("Area")->AsFloat()), double(qor::CircleArea(1)));
    QCOMPARE(double(Page->Field("Diameter")->AsFloat()), 2.0);
}

void GeometryPagesTest::aMeasureTooLargeToHoldIsToldAndEveryFieldKeepsItsValue_data() {
    QTest::addColumn<int>("Module");
    QTest::addColumn<QString>("Field");
    QTest::addColumn<QString>("Typed");
    QTest::newRow("circle radius beyond double") << int(modCircleCalc) << "Radius"
                                                 << "1e400";
    QTest::newRow("circle area as an expression beyond double") << int(modCircleCalc) << "Area"
                                                                << "1e308*10";
    QTest::newRow("a radius whose area overflows") << int(modCircleCalc) << "Radius"
                                                   << "1e200";
    QTest::newRow("a radius whose diameter overflows") << int(modCircleCalc) << "Radius"
                                                       << "1.7e308";
    QTest::newRow("sphere volume beyond double") << int(modSphereCalc) << "Volume"
                                                 << "1e400";
    QTest::newRow("a radius whose volume overflows") << int(modSphereCalc) << "Radius"
                                                     << "1e150";
}

void GeometryPagesTest::aMeasureTooLargeToHoldIsToldAndEveryFieldKeepsItsValue() {
    QFETCH(int, Module);
    QFETCH(QString, Field);
    QFETCH(QString, Typed);
    auto* Page = dynamic_cast<TGeometryPage*>(Show<TModulePage>(Module));
    Enter(Page->Field("Radius"), QStringLiteral("1"));
    // One list of fields serves both snapshots, so Before and After follow the same order.
    const QList<TGeometryEdit*> Edits = Page->findChildren<TGeometryEdit*>();
    QStringList Before;
    for (const TGeometryEdit* Edit : Edits)
        Before << Edit->text();
    Enter(Page->Field(Field.toLatin1().constData()), Typed);
    // The only warning is the overflow text.
    QTRY_COMPARE(F->Warnings, QStringList{QString::fromLatin1(qor::SOverflow)});
    QCOMPARE(Page->RadiusValue(), 1.0);
    QStringList After;
    for (const TGeometryEdit* Edit : Edits) {
        QVERIFY(std::isfinite(double(Edit->AsFloat())));
        After << Edit->text();
    }
    QCOMPARE(After, Before);
}

void GeometryPagesTest::escapeAfterEnterReturnsToTheValueEnterCommitted() {
    auto* Page = Show<TCircleCalcForm>(modCircleCalc);
    TGeometryEdit* Radius = Page->Field("Radius");
    Radius->setFocus();
    Radius->selectAll();
    QTest::keyClicks(Radius, QStringLiteral("5"));
    // Return commits the 5 without leaving the field, so the diameter is 10 at once.
    QTest::keyClick(Radius, Qt::Key_Return);
    QCOMPARE(double(Page->Field("Diameter")->AsFloat()), 10.0);
    QTest::keyClicks(Radius, QStringLiteral("7"));
    // Escape drops the uncommitted 7 and shows the committed 5, formatted by the default
    // formatter.
    QTest::keyClick(Radius, Qt::Key_Escape);
    QCOMPARE(Radius->text(), QString::fromStdString(F->DM->DefFormatter().ExtendedToStr(5)));
    QCOMPARE(double(Radius->AsFloat()), 5.0);
    // Leaving with Tab after Escape keeps 5; the 7 never applies.
    QTest::keyClick(Radius, Qt::Key_Tab);
    QCOMPARE(Page->RadiusValue(), 5.0);
    QCOMPARE(double(Page->Field("Diameter")->AsFloat()), 10.0);
    QVERIFY(F->Warnings.isEmpty());
}

void GeometryPagesTest::altLClearsEveryField() {
    auto* Sphere = Show<TSphereCalcForm>(modSphereCalc);
    Enter(Sphere->Field("Volume"), QStringLiteral("100"));
    QVERIFY(Sphere->RadiusValue() > 0);
    // Alt+L from any field sets every field, the radius included, to 0.
    QTest::keyClick(Sphere->Field("Radius"), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(Sphere->RadiusValue(), 0.0);
    for (auto* Edit : Sphere->findChildren<TGeometryEdit*>())
        QCOMPARE(double(Edit->AsFloat()), 0.0);
}

void GeometryPagesTest::theFieldsLineUpBesideThePicture() {
    for (const int Module : {int(modCircleCalc), int(modSphereCalc)}) {
        auto* Page = dynamic_cast<TGeometryPage*>(Show<TModulePage>(Module));
        const QList<TGeometryEdit*> Edits = Page->findChildren<TGeometryEdit*>();
        for (TGeometryEdit* Edit : Edits) {
            // Every field starts at the Radius field's x.
            QCOMPARE(Edit->x(), Page->Field("Radius")->x());
            QToolButton* Button = Page->CalcButton(Edit);
            // Each calculator button sits 3 px right of its field's right edge at the same top,
            // and is as wide as the field is high.
            QCOMPARE(Button->geometry().topLeft(), QPoint(Edit->geometry().right() + 3, Edit->y()));
            QCOMPARE(Button->width(), Edit->height());
            QVERIFY(Edit->EditLabel()->geometry().left() >= 0);
        }
        // The picture lies right of ExclLbl, level with the Radius field, and has a loaded pixmap.
        QVERIFY(Page->ImagePanel->x() > Page->ExclLbl->geometry().right());
        QCOMPARE(Page->ImagePanel->y(), Page->Field("Radius")->y());
        QVERIFY(!Page->ImagePanel->pixmap().isNull());
    }
}

void GeometryPagesTest::rendersThePagesInTwoStyles() {
    // A fixed size gives every render the same dimensions.
    Main->resize(TMainForm::DesignSize);
    for (const int Style : {0, 5}) {
        F->DM->Preferences.WindowStyle = Style;
        // UpdateStyle applies the new WindowStyle, and UpdatePreferences carries it to the main
        // window before the pages are shown.
        F->DM->UpdateStyle();
        Main->UpdatePreferences();
        const QString Suffix = QString::number(Style);
        auto* Circle = Show<TCircleCalcForm>(modCircleCalc);
        Enter(Circle->Field("Radius"), QStringLiteral("1"));
        QVERIFY(SaveRender(Main, QStringLiteral("CircleCalc") + Suffix));
        auto* Sphere = Show<TSphereCalcForm>(modSphereCalc);
        Enter(Sphere->Field("Radius"), QStringLiteral("1"));
        QVERIFY(SaveRender(Main, QStringLiteral("SphereCalc") + Suffix));
    }
}

REVIZU_TEST_CLASS(GeometryPagesTest);
#include "GeometryPagesTest.moc"
