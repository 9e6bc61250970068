/*
 * Builds the catalogue of ready-made phases once and keeps it for the rest of the run. The first
 * call of PhaseTemplate::all runs buildCatalogue, which nests part calls inside phaseTemplate
 * calls; both helpers pass the name through translated. The names are therefore fixed in the
 * language active at that first call, so the translator has to be installed before it, and a later
 * change of language leaves them as they are. The tree is two levels deep at most: a part may have
 * sub-parts, but no sub-part has its own.
 */
#include "PhaseTemplate.h"

#include <QCoreApplication>

namespace wl {

namespace {

// Looks the text up in the PhaseTemplate context, the same one the QT_TRANSLATE_NOOP marks below
// use. The two have to match, or the lookup misses and gives back the English source.
QString translated(const char *text)
{
    return QCoreApplication::translate("PhaseTemplate", text);
}

// The subs default to none, so a part without sub-parts is written with its name and kinds alone.
// Names arrive as untranslated literals: QT_TRANSLATE_NOOP only marks them for the translation
// tools and returns them unchanged.
PhaseTemplate::Part part(const char *name, QList<AppKind> kinds, QList<PhaseTemplate::Part> subs = {})
{
    return PhaseTemplate::Part { translated(name), std::move(kinds), std::move(subs) };
}

// Only the name is translated. The id has to be the same in every language, because phases made
// from the template keep it; the symbol is passed through unchanged too.
PhaseTemplate phaseTemplate(const char *id, const char *name, const char *symbol, QList<PhaseTemplate::Part> parts)
{
    // The order follows the fields of PhaseTemplate. Id, name and symbol are all strings, so the
    // compiler would not notice two of them swapped.
    return PhaseTemplate { QString::fromLatin1(id), translated(name), QString::fromLatin1(symbol), std::move(parts) };
}

// No kind occurs twice within one template, so a kind of app points at one part there; the same
// kind can serve several templates, as Notes does. A part with an empty list, like Shoot, names no
// kind of app.
QList<PhaseTemplate> buildCatalogue()
{
    using K = AppKind;
    // In film, VideoEditing and Colour belong to Post-production itself, not to its Editing or
    // Colour grading, which list no kinds. Such an app therefore points at the parent, while one
    // of kind AudioPost points at Sound design, whose own list names it. Music is built the same
    // way: Daw sits on Production, and its Writing, Recording and Mixing have no kinds.
    return {
        phaseTemplate("film", QT_TRANSLATE_NOOP("PhaseTemplate", "Film production"), "film",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Pre-production"), { K::PreProduction },
                    {
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Script and storyboard"), { K::Script, K::Storyboard }),
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Planning and crew"), { K::Planning, K::Spreadsheet }),
                    }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Shoot"), {}),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Post-production"), { K::VideoEditing, K::Colour },
                    {
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Editing"), {}),
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Colour grading"), {}),
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Sound design"), { K::AudioPost }),
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Motion graphics"), { K::Motion }),
                    }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Delivery"), {}),
            }),
        phaseTemplate("web", QT_TRANSLATE_NOOP("PhaseTemplate", "Web development"),
            "chevron.left.forwardslash.chevron.right",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Discovery"), { K::Notes, K::Spreadsheet }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Design"), { K::UiDesign }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Development"), { K::Code, K::Terminal }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Testing and launch"), { K::Testing }),
            }),
        phaseTemplate("product", QT_TRANSLATE_NOOP("PhaseTemplate", "Product development"), "shippingbox",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Research"), { K::Notes, K::Spreadsheet }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Design"), { K::UiDesign }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Prototyping"), { K::Prototyping }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Engineering"), { K::Code, K::Terminal }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Launch"), { K::Slides, K::Writing }),
            }),
        phaseTemplate("brand", QT_TRANSLATE_NOOP("PhaseTemplate", "Brand and graphic design"), "paintpalette",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Briefing and research"), { K::Notes }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Design"), { K::GraphicDesign },
                    {
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Concepts"), {}),
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Final artwork"), {}),
                    }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Presentation"), { K::Slides }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Delivery"), {}),
            }),
        phaseTemplate("photo", QT_TRANSLATE_NOOP("PhaseTemplate", "Photography"), "camera",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Planning"), { K::Notes, K::Spreadsheet }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Shoot"), {}),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Selection"), { K::PhotoSelect }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Editing"), { K::PhotoEdit }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Delivery"), {}),
            }),
        phaseTemplate("music", QT_TRANSLATE_NOOP("PhaseTemplate", "Music and audio"), "waveform",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Production"), { K::Daw },
                    {
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Writing"), {}),
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Recording"), {}),
                        part(QT_TRANSLATE_NOOP("PhaseTemplate", "Mixing"), {}),
                    }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Mastering"), { K::Mastering }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Release"), {}),
            }),
        phaseTemplate("writing", QT_TRANSLATE_NOOP("PhaseTemplate", "Writing and content"), "text.alignleft",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Research"), { K::Notes }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Drafting"), { K::Writing, K::Script }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Editing"), {}),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Publishing"), {}),
            }),
        phaseTemplate("campaign", QT_TRANSLATE_NOOP("PhaseTemplate", "Marketing campaign"), "megaphone",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Strategy"), { K::Notes, K::Slides }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Content"), { K::GraphicDesign, K::VideoEditing, K::Writing }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Launch"), {}),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Reporting"), { K::Spreadsheet }),
            }),
        phaseTemplate("3d", QT_TRANSLATE_NOOP("PhaseTemplate", "Architecture and 3D"), "cube",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Concept"), { K::Notes }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Modelling"), { K::Modelling }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Rendering"), { K::Rendering }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Presentation"), { K::Slides }),
            }),
        phaseTemplate("consulting", QT_TRANSLATE_NOOP("PhaseTemplate", "Consulting"), "person.2",
            {
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Discovery"), { K::Notes }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Analysis"), { K::Spreadsheet }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Report"), { K::Writing }),
                part(QT_TRANSLATE_NOOP("PhaseTemplate", "Presentation"), { K::Slides }),
            }),
    };
}

} // namespace

const QList<PhaseTemplate> &PhaseTemplate::all()
{
    // A function-local static is built once, safely against a concurrent first use.
    static const QList<PhaseTemplate> catalogue = buildCatalogue();
    // Callers share this one list by reference; it is const and stays valid until static objects
    // are destroyed at exit.
    return catalogue;
}

} // namespace wl
