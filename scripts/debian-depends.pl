#!/usr/bin/perl
# Prints one of the dependency lists that debian/control and debian/tests/control
# hold, read with dpkg's own parser, as one dependency string for dpkg-checkbuilddeps -d
# and apt-get satisfy:
#   build     what compiling the program needs (Build-Depends without the tests' part
#             and without debhelper, which only a package build uses)
#   package   Build-Depends for a package build without its tests (nocheck profile)
#   check     Build-Depends in full: the build and its build-time tests
#   quick     that without debhelper: what building the tests and running the quick ones need
#   runtime   what the installed program depends on, as written in its Depends
#             (${shlibs:Depends} and the other substitutions are debhelper's work)
#   tests     what the autopkgtests need besides the package and its build
# Usage: debian-depends.pl build|package|check|quick|runtime|tests
use strict;
use warnings;
use File::Basename qw(dirname);
use Dpkg::Control::Info;
use Dpkg::Control::Tests;
use Dpkg::Deps qw(deps_parse deps_concat);
use Dpkg::Arch qw(get_build_arch);

my $what = shift // '';
my $debian = dirname(__FILE__) . '/../debian';
my $control = Dpkg::Control::Info->new("$debian/control");

# A dependency field reduced to this machine's architecture and the given build
# profiles, substitutions left out.
sub reduced {
    my ($field, @profiles) = @_;
    my @written = grep { !/\$\{/ && !/^\s*\@/ } split /,/, $field // '';
    my $deps = deps_parse(join(',', @written), build_dep => 1, reduce_restrictions => 1,
                          host_arch => get_build_arch(), build_profiles => \@profiles);
    defined $deps or die "debian-depends: cannot parse: $field\n";
    return $deps;
}

sub without_debhelper {
    my ($deps) = @_;
    return join(', ', grep { !/^debhelper/ } map { "$_" } $deps->get_deps());
}

my $source = $control->get_source();
my %lists = (
    build   => sub { without_debhelper(reduced($source->{'Build-Depends'}, 'nocheck')) },
    package => sub { reduced($source->{'Build-Depends'}, 'nocheck') },
    check   => sub { reduced($source->{'Build-Depends'}) },
    quick   => sub { without_debhelper(reduced($source->{'Build-Depends'})) },
    runtime => sub { deps_concat(grep { "$_" ne "" } map { reduced($_->{Depends}) } $control->get_packages()) },
    tests   => sub {
        my $tests = Dpkg::Control::Tests->new();
        $tests->load("$debian/tests/control");
        deps_concat(grep { "$_" ne "" } map { reduced($_->{Depends}) } $tests->get());
    },
);
my $list = $lists{$what} or die "usage: $0 build|package|check|quick|runtime|tests\n";
print $list->(), "\n";
