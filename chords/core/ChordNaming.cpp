// Writing chord names in the Brazilian and the international convention.

#include "chords/core/ChordExpert.h"
#include "chords/core/NoteNames.h"

namespace harmokit {

namespace {

enum class NamingConvention
{
    Brazilian,
    International
};

// Builds one name from left to right out of the interval bits: root, quality, suspension,
// seventh, altered fifth, extensions in parentheses, bass.
class ChordNameWriter
{
public:
    ChordNameWriter(unsigned id, NamingConvention convention) : m_id(id), m_convention(convention) {}

    // The append steps run in a fixed order because later ones read flags that earlier ones set:
    // the suspension decides the slash before the seventh, and the altered fifth may open the
    // parenthesis the extensions continue.
    std::string Write()
    {
        std::string root;
        m_name = root << ChordExpert::GetRoot(m_id);
        AppendQuality();
        if (m_convention == NamingConvention::Brazilian)
            AppendBrazilianSuspension();
        else
            AppendInternationalSuspension();
        AppendSeventh();
        AppendAlteredFifth();
        AppendExtensions();
        // The parenthesis is opened by AppendAlteredFifth or the first extension and closed only
        // here, before the bass.
        if (m_parenthesisOpen)
            m_name += ")";
        AppendBass();
        return m_name;
    }

private:
    bool Has(EInterval interval) const { return ChordExpert::HasInterval(m_id, interval); }

    bool IsDiminishedSeventh() const
    {
        return Has(INTERVAL_MINOR_THIRD) && Has(INTERVAL_DIMINISHED_FIFTH) && Has(INTERVAL_SIXTH);
    }

    void AppendQuality()
    {
        // A minor third with diminished fifth and sixth takes the diminished sign in place of "m";
        // later steps then leave out the fifth and sixth it stands for.
        if (Has(INTERVAL_MINOR_THIRD))
            m_name += IsDiminishedSeventh() ? "\xC2\xBA" : "m";
    }

    // "4" reads as the suspended fourth, which replaces the third: a fourth beside the major
    // third is written "add4" in both conventions.
    void AppendBrazilianSuspension()
    {
        if (Has(INTERVAL_FOURTH))
        {
            if (Has(INTERVAL_MAJOR_THIRD))
                m_name += "add4";
            else
                m_name += Has(INTERVAL_MINOR_SEVENTH) ? "4" : "(4)";
            // A seventh after a suspension goes behind a slash: a fourth and major seventh without
            // a third give "C(4)/7M", and with the minor seventh "C4/7".
            m_slashBeforeSeventh = true;
        }
        else if (Has(INTERVAL_NINTH))
        {
            // With the major third, fifth, minor seventh and ninth this returns, and
            // AppendExtensions writes "C7(9)".
            if (Has(INTERVAL_MINOR_SEVENTH))
                return; // the ninth follows among the extensions
            m_name += Has(INTERVAL_MAJOR_THIRD) ? "9" : "(9)";
            m_slashBeforeSeventh = true;
        }
    }

    void AppendInternationalSuspension()
    {
        if (Has(INTERVAL_FOURTH))
        {
            if (Has(INTERVAL_MAJOR_THIRD))
                m_name += "add4";
            else
                m_name += Has(INTERVAL_MINOR_SEVENTH) ? "4" : "sus4";
            m_slashBeforeSeventh = true;
        }
        else if (Has(INTERVAL_NINTH))
        {
            // A minor third counts as a third here too: Cm7(9) and Cmadd9, not Cmsus2.
            const bool hasThird = Has(INTERVAL_MAJOR_THIRD) || Has(INTERVAL_MINOR_THIRD);
            // The minor seventh sends the ninth to the extensions only beside a third; without one
            // it gets "sus2" here.
            if (hasThird && Has(INTERVAL_MINOR_SEVENTH))
                return; // the ninth follows among the extensions
            m_name += hasThird ? "add9" : "sus2";
            m_slashBeforeSeventh = true;
        }
    }

    void AppendSeventh()
    {
        const char* seventh = nullptr;
        if (Has(INTERVAL_MINOR_SEVENTH))
            seventh = "7";
        else if (Has(INTERVAL_MAJOR_SEVENTH))
            seventh = m_convention == NamingConvention::Brazilian ? "7M" : "Maj7";
        if (seventh == nullptr)
            return;
        // Right after the diminished sign a 7 would read as the sign's own seventh: "Cº/7".
        if (m_slashBeforeSeventh || (IsDiminishedSeventh() && Has(INTERVAL_MINOR_SEVENTH)))
            m_name += "/";
        m_name += seventh;
    }

    void AppendAlteredFifth()
    {
        // The diminished fifth of a diminished seventh chord is held by its sign; in the
        // half-diminished chord it is written: minor third, diminished fifth and minor seventh
        // give "Cm7(b5)".
        if (Has(INTERVAL_DIMINISHED_FIFTH) && !(Has(INTERVAL_MINOR_THIRD) && Has(INTERVAL_SIXTH)))
            OpenParenthesisWith("(b5");
        else if (Has(INTERVAL_AUGMENTED_FIFTH))
            OpenParenthesisWith("(#5");
    }

    void AppendExtensions()
    {
        // The sixth is skipped where it is the diminished chord's seventh, which the sign already
        // shows.
        if (Has(INTERVAL_SIXTH) && !(Has(INTERVAL_DIMINISHED_FIFTH) && Has(INTERVAL_MINOR_THIRD)))
            AddExtension("6");
        // A ninth without the minor seventh was written by the suspension step, so it is added
        // here only beside the minor seventh.
        if (Has(INTERVAL_NINTH) && Has(INTERVAL_MINOR_SEVENTH))
            AddExtension("9");
        if (Has(INTERVAL_AUGMENTED_NINTH))
            AddExtension("#9");
        if (Has(INTERVAL_MINOR_NINTH))
            AddExtension("b9");
        if (Has(INTERVAL_ELEVENTH))
            AddExtension("11");
        if (Has(INTERVAL_AUGMENTED_ELEVENTH))
            AddExtension("#11");
        if (Has(INTERVAL_THIRTEENTH))
            AddExtension("13");
        // A flat thirteenth beside a perfect fifth is not written.
        if (Has(INTERVAL_MINOR_THIRTEENTH) && !Has(INTERVAL_FIFTH))
            AddExtension("b13");
    }

    void AppendBass()
    {
        const ETone bass = ChordExpert::GetBass(m_id);
        if (bass == TONE_NONE)
            return;
        std::string bassName;
        // The bass is always the last part, behind a slash and outside the parenthesis.
        m_name += "/" + (bassName << bass);
    }

    void OpenParenthesisWith(const char* text)
    {
        m_name += text;
        m_parenthesisOpen = true;
        // Opening the parenthesis with the altered fifth also asks for a slash before each
        // extension, so a half-diminished chord with a ninth becomes "Cm7(b5/9)".
        m_separatorNeeded = true;
    }

    void AddExtension(const char* extension)
    {
        // The first extension opens the parenthesis; every later one, also after an altered fifth,
        // is preceded by "/".
        if (!m_parenthesisOpen)
        {
            m_name += "(";
            m_parenthesisOpen = true;
            m_separatorNeeded = true;
        }
        else if (m_separatorNeeded)
        {
            m_name += "/";
        }
        m_name += extension;
    }

    const unsigned m_id;
    const NamingConvention m_convention;
    std::string m_name;
    // Set by either suspension step when it writes a suspension or added degree.
    bool m_slashBeforeSeventh = false;
    bool m_parenthesisOpen = false;
    // Set whenever the parenthesis opens.
    bool m_separatorNeeded = false;
};

} // namespace

std::string ChordExpert::GetChordName(unsigned id)
{
    // The convention follows the language, as parsing does, so a name written here reads back with
    // the same rules.
    return IsBrazilianLanguage() ? GetChordNameChediak(id) : GetChordNameBerkelee(id);
}

std::string ChordExpert::GetChordNameChediak(unsigned id)
{
    // Id 0 is no chord and gets an empty name.
    if (id == 0)
        return "";
    return ChordNameWriter(id, NamingConvention::Brazilian).Write();
}

std::string ChordExpert::GetChordNameBerkelee(unsigned id)
{
    if (id == 0)
        return "";
    return ChordNameWriter(id, NamingConvention::International).Write();
}

std::string ChordExpert::FixChordName(std::string name)
{
    // A name is rewritten in the current convention: in Brazilian, "Cmaj7" is read through the
    // "maj7" rule and comes back as "C7M". An unreadable name gives an empty string.
    const unsigned id = GetChordId(name);
    return id == 0 ? "" : GetChordName(id);
}

bool ChordExpert::IsValidChordId(unsigned id)
{
    // Id 0 always yields an empty name here.
    return !GetChordName(id).empty();
}

} // namespace harmokit
