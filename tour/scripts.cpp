#include "tour/scripts.h"

#include <algorithm>
#include <set>

namespace tour {

namespace {

constexpr const char16_t* kComplete = u"\u2014 demonstration complete \u2014";

// clang-format off
constexpr ScriptStep kReferenceLists[] = {
    {2005, u"quotana makes creating reference lists", 2143},
    {2010, u"from your media resources fast and easy."},
    {2015, u"to begin,"},
    {2020, u"first click 'new'.", 2144},
    {2025, u"next, select the type of media resource,", 2003},
    {2026, nullptr, 2004},
    {2027, nullptr, 2005},
    {2028, nullptr, 2007},
    {2029, nullptr, 2008},
    {2030, u"for example a journal, report or video,", 2011},
    {2031, nullptr, 2012},
    {2032, nullptr, 2013},
    {2033, nullptr, 2014},
    {2035, u"that you have used in your work.", 2016},
    {2040, u"then, choose an appropriate referencing format", 2018},
    {2045, u"which is used in your field of study.", 2020},
    {2050, u"references and citations created"},
    {2055, u"will be displayed in the format you select."},
    {2060, u"next, complete the details about your media resource.", 2022},
    {2061, nullptr, 2023},
    {2062, nullptr, 2024},
    {2063, nullptr, 2029},
    {2064, nullptr, 2030},
    {2065, u"start with all the authors if they are available.", 2031},
    {2066, nullptr, 2032},
    {2067, nullptr, 2033},
    {2068, nullptr, 2034},
    {2069, nullptr, 2035},
    {2070, u"you can scroll through each author entry", 2036},
    {2071, nullptr, 2037},
    {2072, nullptr, 2038},
    {2074, nullptr, 2039},
    {2075, u"by clicking the up or down arrows."},
    {2080, u"after entering each author,", 2040},
    {2081, nullptr, 2041},
    {2082, nullptr, 2042},
    {2083, nullptr, 2043},
    {2084, nullptr, 2044},
    {2085, u"complete the other details.", 2045},
    {2086, nullptr, 2046},
    {2087, nullptr, 2048},
    {2088, nullptr, 2050},
    {2089, nullptr, 2051},
    {2090, u"you do not need to format the information you enter,", 2053},
    {2091, nullptr, 2055},
    {2092, nullptr, 2057},
    {2093, nullptr, 2059},
    {2094, nullptr, 2060},
    {2095, u"for example, quotation marks around titles.", 2061},
    {2096, nullptr, 2063},
    {2097, nullptr, 2065},
    {2100, u"quotana will add any required formatting"},
    {2105, u"to your references and citations automatically."},
    {2110, u"after completing the relevant details on the media resource,", 2067},
    {2111, nullptr, 2069},
    {2112, nullptr, 2070},
    {2115, u"click 'add' to list it in the media resource catalogue.", 2073},
    {2120, u"to remove an item from the media resource catalogue"},
    {2125, u"select the media resource and click 'delete'."},
    {2130, u"you can add more media resources easily"},
    {2135, u"by repeating the previous steps."},
    {2140, u"at any time you can double click a media resource", 2139},
    {2143, nullptr, 2140},
    {2145, u"to display its full details.", 2141},
    {2150, u"after all your media resources have been entered"},
    {2155, u"and added to your resource list,"},
    {2160, u"click 'reference' to display the reference screen", 2112},
    {2165, u"and your correctly formatted reference list.", 2115},
    {2170, u"you can include or exclude media resources from your reference list", 2155},
    {2171, nullptr, 2156},
    {2172, nullptr, 2157},
    {2175, u"by checking or unchecking resources in the catalogue", 2158},
    {2178, nullptr, 2157},
    {2180, u"before you click 'reference'."},
    {2185, u"to adjust the size of the reference list, click 'size'.", 2123},
    {2186, nullptr, 2127},
    {2187, nullptr, 2128},
    {2188, nullptr, 2129},
    {2189, nullptr, 2130},
    {2190, u"to switch back to the media main screen click 'swap view'."},
    {2192, nullptr, 2134},
    {2193, nullptr, 2135},
    {2194, nullptr, 2136},
    {2200, kComplete},
    {2220, nullptr, kNoImage, true},
};

constexpr ScriptStep kCitations[] = {
    {4005, u"quotana allows you to automatically add citations", 4001},
    {4010, u"to your documents as you create them."},
    {4015, u"to do this, first open"},
    {4020, u"or switch to the document you are working on."},
    {4025, u"with at least one media resource in your media resource catalogue,"},
    {4030, u"click 'cite' to display the cite toolbar.", 4002},
    {4031, nullptr, 4003},
    {4035, u"the quotana main screen is automatically hidden", 4004},
    {4040, u"and your document should be visible."},
    {4045, u"on the cite toolbar"},
    {4050, u"click the 'media resource view' button.", 4005},
    {4051, nullptr, 4006},
    {4055, u"all available media resources are displayed."},
    {4060, u"next, select a media resource.", 4007},
    {4061, nullptr, 4008},
    {4065, u"when a media resource is selected"},
    {4070, u"click either 'cite (author, date)' or 'cite author (date)'"},
    {4075, u"depending on what citation type", 4009},
    {4076, nullptr, 4010},
    {4077, nullptr, 4011},
    {4080, u"you want to insert into your document."},
    {4085, u"instantly a citation appears in the active document window.", 4049},
    {4086, nullptr, 4012},
    {4090, u"when you cite from a media resource more than once"},
    {4095, u"and there are three or more authors,"},
    {4100, u"quotana automatically adds 'et al.' to the citation."},
    {4105, u"quotana also allows you to cite multiple media resources simultaneously."},
    {4110, u"by holding down the 'ctrl' keyboard key"},
    {4115, u"while selecting each media resource,", 4020},
    {4116, nullptr, 4021},
    {4117, nullptr, 4022},
    {4118, nullptr, 4023},
    {4119, nullptr, 4024},
    {4120, u"multiple media resources can be inserted", 4025},
    {4121, nullptr, 4026},
    {4122, nullptr, 4027},
    {4123, nullptr, 4028},
    {4124, nullptr, 4029},
    {4125, u"into your document by clicking 'cite (author, date)'.", 4030},
    {4126, nullptr, 4031},
    {4127, nullptr, 4032},
    {4128, nullptr, 4033},
    {4130, u"to insert a reference list entry into a document"},
    {4135, u"select a media resource and click 'reference selected item'."},
    {4140, u"to copy citations or references manually"},
    {4145, u"instead of automatically sending them to your document,"},
    {4150, u"check the 'copy selected citations and references to memory' option", 4040},
    {4151, nullptr, 4041},
    {4152, nullptr, 4042},
    {4153, nullptr, 4043},
    {4154, nullptr, 4044},
    {4155, u"located at the bottom of the media resource catalogue.", 4045},
    {4160, u"when you click 'cite (author, date)'"},
    {4165, u"'cite author (date)' or 'reference selected item',", 4046},
    {4166, nullptr, 4047},
    {4167, nullptr, 4048},
    {4168, nullptr, 4049},
    {4170, u"quotana copies the citation or reference to memory"},
    {4175, u"which you can then paste into your document manually.", 4050},
    {4176, nullptr, 4051},
    {4177, nullptr, 4052},
    {4178, nullptr, 4053},
    {4180, u"you can return to the quotana main screen"},
    {4185, u"at any time either by clicking 'back to quotana'", 4054},
    {4190, u"or the 'close' button on the cite toolbar."},
    {4200, kComplete},
    {4220, nullptr, kNoImage, true},
};
// clang-format on

} // namespace

const ScriptStep* Script::stepAt(int tick) const
{
    const auto it = std::lower_bound(steps.begin(), steps.end(), tick,
                                     [](const ScriptStep& s, int t) { return s.tick < t; });
    return it != steps.end() && it->tick == tick ? &*it : nullptr;
}

const Script& referenceListsScript()
{
    static const Script s{2, kReferenceLists, 2225, 2900};
    return s;
}

const Script& citationsScript()
{
    static const Script s{4, kCitations, 4225, 4900};
    return s;
}

std::vector<int> shippedImageNumbers()
{
    std::set<int> all{kStartImage};
    for (const Script* s : {&referenceListsScript(), &citationsScript()})
        for (const ScriptStep& step : s->steps)
            if (step.hasImage()) all.insert(step.image);
    return {all.begin(), all.end()};
}

} // namespace tour
