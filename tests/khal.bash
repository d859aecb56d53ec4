# khal set up for the peer checks: a configuration of one calendar, dates and times printed
# as furrow agenda prints them, so that the two listings compare line for line.
# Source it; then `khal_conf FILE NAME PATH ZONE` writes the configuration.
khal_conf() { # FILE CALENDAR-NAME VDIR-PATH TIME-ZONE
    cat >"$1" <<CONF
[calendars]
[[$2]]
path = $3
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = $4
default_timezone = $4
[default]
default_calendar = $2
CONF
}
