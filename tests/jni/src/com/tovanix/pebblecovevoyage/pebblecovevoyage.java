package com.tovanix.pebblecovevoyage;

import check.Calls;

public final class pebblecovevoyage {
    public static pebblecovevoyage getInstance() { return heard("getInstance"); }
    public static pebblecovevoyage showMore() { return heard("showMore"); }
    public static pebblecovevoyage hideMore() { return heard("hideMore"); }
    public static pebblecovevoyage mainScreenTrue() { return heard("mainScreenTrue"); }
    public static pebblecovevoyage mainScreenFalse() { return heard("mainScreenFalse"); }
    public static void call_multilang(String index) { Calls.hear("call_multilang", index); }

    private static pebblecovevoyage heard(String method) {
        Calls.hear(method);
        return new pebblecovevoyage();
    }
}
