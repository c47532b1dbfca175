#!/usr/bin/perl
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds one of apt's locks for a while, the way apt and dpkg take them (fcntl,
# which flock never meets), as another package manager run would.
# Says "held" once it holds it.
# Usage: hold_apt_lock.pl LOCK-FILE SECONDS
use strict;
use warnings;
use Fcntl qw(:DEFAULT :seek);

my ($file, $seconds) = @ARGV;
open(my $handle, '>>', $file) or die "$file: $!";
# struct flock on 64-bit Linux: type, whence, start, length, pid.
my $lock = pack('s s x4 q q l x4', F_WRLCK, SEEK_SET, 0, 0, 0);
fcntl($handle, F_SETLK, $lock) or die "locking $file: $!";
$| = 1;
print "held\n";
sleep $seconds;
